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
  changed_.wait(lock, [this] { return (!failing_ && waiting_.size() < maxWaiting_) || failure_; });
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
  std::exception_ptr failure;
  while (true) {
    changed_.wait(lock, [this] { return !waiting_.empty() || stopping_; });
    if (stopping_) return;
    std::function<void()> job = std::move(waiting_.front());
    waiting_.pop_front();
    busy_ = true;
    lock.unlock();
    try {
      job();
    } catch (...) {
      failure = std::current_exception();
    }
    job = nullptr;  // what it holds goes before the next wait, not after it
    lock.lock();
    if (failure) break;
    busy_ = false;
    changed_.notify_all();
  }
  // Jobs that will never run give back what they hold, outside the lock, before anyone
  // hears of the failure: the worker stays busy meanwhile, and Post waits.
  failing_ = true;
  std::deque<std::function<void()>> dropped;
  dropped.swap(waiting_);
  lock.unlock();
  dropped.clear();
  lock.lock();
  busy_ = false;
  failure_ = failure;
  changed_.notify_all();
}

}  // namespace capture
