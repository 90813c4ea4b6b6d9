// One thread of its own that runs jobs in the order they were posted, so that a producer
// can go on with its next piece of work meanwhile. At most `maxWaiting` jobs wait; Post
// then blocks. A job that throws stops the worker: the jobs still waiting are dropped
// unrun, so that what they hold is given back, and the failure comes back out of the next
// Post or Drain.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace capture {

class OrderedWorker {
 public:
  explicit OrderedWorker(std::size_t maxWaiting);
  ~OrderedWorker();  // drops the jobs still waiting and waits for the running one
  OrderedWorker(const OrderedWorker&) = delete;
  OrderedWorker& operator=(const OrderedWorker&) = delete;

  void Post(std::function<void()> job);
  // Returns once every posted job has run.
  void Drain();

 private:
  void Run();
  void RethrowFailure();  // with the lock held

  std::size_t maxWaiting_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> waiting_;
  bool busy_ = false;
  bool stopping_ = false;
  bool failing_ = false;  // a job failed; the jobs left are being dropped
  std::exception_ptr failure_;
  std::thread thread_;  // last: starts once everything above is ready
};

}  // namespace capture
