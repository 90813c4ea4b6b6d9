/*
 * Post queues jobs under one mutex, and each thread's Run takes them from the front until the
 * destructor sets stopping_ and joins.
 */
#include "display/worker_pool.h"

namespace display {

WorkerPool::WorkerPool(int threads) {
  threads_.reserve(std::size_t(threads));
  for (int thread = 0; thread < threads; ++thread) threads_.emplace_back([this, thread] { Run(thread); });
}

WorkerPool::~WorkerPool() {
  // Outlives the lock below, so what the dropped jobs hold is destroyed without the mutex held.
  std::deque<std::function<void(int)>> dropped;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    dropped.swap(waiting_);
  }
  changed_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void WorkerPool::Post(std::function<void(int)> job) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    waiting_.push_back(std::move(job));
  }
  changed_.notify_one();
}

void WorkerPool::Run(int thread) {
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return !waiting_.empty() || stopping_; });
    // Tested before the queue, so jobs still waiting at shutdown are not started.
    if (stopping_) return;
    std::function<void(int)> job = std::move(waiting_.front());
    waiting_.pop_front();
    // Lets other threads take jobs meanwhile, and lets this job call Post without deadlock.
    lock.unlock();
    job(thread);
    job = nullptr;  // what it holds goes before the next wait, not after it
    lock.lock();
  }
}

}  // namespace display
