#include "display/band_threads.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>

namespace display {

void BandThreads::Run(int bands, const std::function<void(int)>& band) {
  const int helped = std::clamp(bands - 1, 0, Helpers());
  std::mutex mutex;
  std::condition_variable finished;
  int running = helped;
  std::exception_ptr failure;
  const auto finish = [&](std::exception_ptr thrown) {
    std::lock_guard<std::mutex> lock(mutex);
    if (failure == nullptr) failure = thrown;
    // Told while the lock is held: once it sees no band running, Run may return and take
    // the condition variable with it.
    if (--running == 0) finished.notify_one();
  };
  // The pool is idle between pieces, so each of these starts at once on a thread of its own.
  for (int helper = 1; helper <= helped; ++helper) {
    helpers_.Post([&band, &finish, helper](int) {
      std::exception_ptr thrown;
      try {
        band(helper);
      } catch (...) {
        thrown = std::current_exception();
      }
      finish(thrown);
    });
  }
  std::exception_ptr thrown;
  try {
    band(0);
    for (int rest = helped + 1; rest < bands; ++rest) band(rest);
  } catch (...) {
    thrown = std::current_exception();
  }
  std::unique_lock<std::mutex> lock(mutex);
  finished.wait(lock, [&] { return running == 0; });
  if (thrown == nullptr) thrown = failure;
  if (thrown != nullptr) std::rethrow_exception(thrown);
}

}  // namespace display
