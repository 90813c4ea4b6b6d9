// A fixed set of threads that take posted jobs first come, first served, as many at once
// as there are threads. A job learns which thread runs it, so that it can use scratch
// memory of that thread's own. Jobs must not throw: a job hands its failure on to
// whoever waits for its result.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace display {

class WorkerPool {
 public:
  explicit WorkerPool(int threads);
  ~WorkerPool();  // drops the jobs still waiting and waits for the running ones
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  int Threads() const { return int(threads_.size()); }
  // `job(thread)` runs on one of the threads, numbered from 0.
  void Post(std::function<void(int thread)> job);

 private:
  void Run(int thread);

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void(int)>> waiting_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;  // last: they start once everything above is ready
};

}  // namespace display
