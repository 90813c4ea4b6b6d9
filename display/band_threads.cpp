#include "display/band_threads.h"

#include <algorithm>

namespace display {

BandThreads::BandThreads(int helpers) {
  threads_.reserve(std::size_t(std::max(helpers, 0)));
  for (int helper = 0; helper < helpers; ++helper)
    threads_.emplace_back([this, helper] { Serve(helper + 1); });
}

BandThreads::~BandThreads() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  started_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void BandThreads::Run(int bands, const std::function<void(int)>& band) {
  const int helped = std::clamp(bands - 1, 0, Helpers());
  if (helped > 0) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      band_ = &band;
      bands_ = helped + 1;
      running_ = helped;
      failure_ = nullptr;
      ++piece_;
    }
    started_.notify_all();
  }
  std::exception_ptr failure;
  try {
    band(0);
    for (int rest = helped + 1; rest < bands; ++rest) band(rest);
  } catch (...) {
    failure = std::current_exception();
  }
  if (helped > 0) {
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [this] { return running_ == 0; });
    if (failure == nullptr) failure = failure_;
  }
  if (failure != nullptr) std::rethrow_exception(failure);
}

void BandThreads::Serve(int band) {
  unsigned taken = 0;
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    started_.wait(lock, [&] { return stopping_ || piece_ != taken; });
    if (stopping_) return;
    taken = piece_;
    if (band >= bands_) continue;  // a piece of fewer bands than helpers
    const std::function<void(int)>& work = *band_;
    lock.unlock();
    std::exception_ptr failure;
    try {
      work(band);
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    if (failure != nullptr && failure_ == nullptr) failure_ = failure;
    if (--running_ == 0) finished_.notify_one();
  }
}

}  // namespace display
