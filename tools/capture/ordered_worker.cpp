#include "tools/capture/ordered_worker.h"

namespace capture {

OrderedWorker::OrderedWorker(std::size_t maxWaiting) : maxWaiting_(maxWaiting), thread_([this] { Run(); }) {}

OrderedWorker::~OrderedWorker() {
  std::deque<std::function<void()>> dropped;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    dropped.swap(waiting_);
  }
  changed_.notify_all();
  thread_.join();
}

void OrderedWorker::Post(std::function<void()> job) {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return waiting_.size() < maxWaiting_ || failure_; });
  RethrowFailure();
  waiting_.push_back(std::move(job));
  changed_.notify_all();
}

void OrderedWorker::Drain() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return (waiting_.empty() && !busy_) || failure_; });
  RethrowFailure();
}

void OrderedWorker::RethrowFailure() {
  if (failure_) std::rethrow_exception(failure_);
}

void OrderedWorker::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return !waiting_.empty() || stopping_; });
    if (stopping_) return;
    std::function<void()> job = std::move(waiting_.front());
    waiting_.pop_front();
    busy_ = true;
    lock.unlock();
    std::exception_ptr failure;
    try {
      job();
    } catch (...) {
      failure = std::current_exception();
    }
    job = nullptr;  // what it holds goes before the next wait, not after it
    lock.lock();
    busy_ = false;
    failure_ = failure;
    changed_.notify_all();
    if (failure_) break;
  }
  // Jobs that will never run give back what they hold now, outside the lock.
  std::deque<std::function<void()>> dropped;
  dropped.swap(waiting_);
  lock.unlock();
}

}  // namespace capture
