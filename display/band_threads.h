// Helper threads that take the bands of one piece of work beside the thread that asks for
// it, and sleep between pieces: the presenter cuts a large redraw of the output into bands
// of rows, which then take a fraction of the time that one thread takes.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace display {

class BandThreads {
 public:
  explicit BandThreads(int helpers);
  ~BandThreads();
  BandThreads(const BandThreads&) = delete;
  BandThreads& operator=(const BandThreads&) = delete;

  int Helpers() const { return int(threads_.size()); }
  // Runs band(0) .. band(bands - 1), band(1) .. band(Helpers()) each on a helper and the
  // others on the calling thread, and returns when all have finished. What a band throws
  // is thrown here once they have.
  void Run(int bands, const std::function<void(int band)>& band);

 private:
  void Serve(int band);

  std::mutex mutex_;
  std::condition_variable started_;
  std::condition_variable finished_;
  const std::function<void(int)>* band_ = nullptr;
  int bands_ = 0;
  unsigned piece_ = 0;  // counts the pieces started, so that a helper takes each once
  int running_ = 0;
  bool stopping_ = false;
  std::exception_ptr failure_;
  std::vector<std::thread> threads_;  // last: they start once everything above is ready
};

}  // namespace display
