// The threads and frames behind the video export: the encoding thread keeps the order and,
// once a job fails, gives back what the jobs it will never run hold; a frame slot lent out
// comes back when its last holder lets go.
#include <gtest/gtest.h>

extern "C" {
#include <libavutil/pixfmt.h>
}

#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <vector>

#include "tools/capture/frame_slots.h"
#include "tools/capture/ordered_worker.h"

namespace {

using namespace std::chrono_literals;

TEST(OrderedWorker, RunsInOrderAndAFailureDropsTheWaitingJobs) {
  capture::OrderedWorker worker(4);
  std::vector<int> ran;
  // The jobs append to ran without a lock, so the test may read it only after Drain has waited for
  // them.
  for (int n = 0; n < 50; ++n) worker.Post([&ran, n] { ran.push_back(n); });
  worker.Drain();
  ASSERT_EQ(ran.size(), 50u);
  for (int n = 0; n < 50; ++n) EXPECT_EQ(ran[std::size_t(n)], n);

  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  // This job blocks until release is set, which keeps the three jobs posted behind it waiting
  // while their shares are counted.
  worker.Post([released] {
    released.wait();
    throw std::runtime_error("encoding failed");
  });
  const auto held = std::make_shared<int>(0);
  for (int n = 0; n < 3; ++n) worker.Post([held] { ++*held; });
  // One share is the test's own and three belong to the waiting lambdas.
  EXPECT_EQ(held.use_count(), 4);
  release.set_value();
  EXPECT_THROW(worker.Drain(), std::runtime_error);
  EXPECT_EQ(held.use_count(), 1) << "the jobs that never ran still hold their share";
  EXPECT_EQ(*held, 0);
  // The failure outlasts the Drain that reported it, so a later Post throws too.
  EXPECT_THROW(worker.Post([] {}), std::runtime_error);
}

TEST(FrameSlots, ASlotComesBackWithItsLastLeaseAndKeepsItsBuffers) {
  capture::FrameSlots slots(2, 8, 4, 16, 8, AV_PIX_FMT_YUV420P);
  capture::FrameSlots::Lease one = slots.Take();
  capture::FrameSlots::Lease two = slots.Take();
  EXPECT_NE(one.get(), two.get());
  EXPECT_EQ(one->drawn.size(), 8u * 4u);
  EXPECT_EQ(one->frame->width, 16);
  // The raw pointers are noted while the slot is lent, to recognise the same slot and the same
  // pixel memory when it is lent again.
  const std::uint8_t* buffer = one->frame->data[0];
  capture::FrameSlot* first = one.get();

  // Both slots are out, so Take has to wait; it runs on its own thread to let this one give a slot
  // back.
  std::future<capture::FrameSlots::Lease> third =
      std::async(std::launch::async, [&slots] { return slots.Take(); });
  EXPECT_EQ(third.wait_for(100ms), std::future_status::timeout) << "a third slot while both are lent";
  capture::FrameSlots::Lease copy = one;
  one.reset();
  EXPECT_EQ(third.wait_for(100ms), std::future_status::timeout) << "back while a copy still holds it";
  copy.reset();
  capture::FrameSlots::Lease again = third.get();
  // Slot two is still lent, so the waiting Take can only receive the first one.
  EXPECT_EQ(again.get(), first);
  EXPECT_EQ(again->frame->data[0], buffer) << "the frame's memory was allocated anew";
  EXPECT_FALSE(again->converted);
}

}  // namespace
