// The pool of threads behind the presenter's bands and the video export's conversions: its
// jobs run at once, each told the number of the thread it runs on.
#include "display/worker_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

using namespace std::chrono_literals;

TEST(WorkerPool, RunsJobsAtOnceEachOnAThreadOfItsOwnNumber) {
  display::WorkerPool pool(2);
  // Each of the two jobs waits for the other to start: only two threads at once finish.
  std::atomic<int> started = 0;
  std::promise<int> first, second;
  const auto job = [&started](std::promise<int>* done) {
    return [&started, done](int thread) {
      ++started;
      const auto give_up = std::chrono::steady_clock::now() + 10s;
      while (started < 2 && std::chrono::steady_clock::now() < give_up) std::this_thread::yield();
      done->set_value(started == 2 ? thread : -1);
    };
  };
  pool.Post(job(&first));
  pool.Post(job(&second));
  const int a = first.get_future().get(), b = second.get_future().get();
  EXPECT_NE(a, -1);
  EXPECT_NE(b, -1);
  EXPECT_NE(a, b);
  EXPECT_LT(std::max(a, b), pool.Threads());
}

}  // namespace
