/*
 * Lends out a fixed set of frame slots and carries each conversion's outcome between threads. Take
 * removes a slot from free_, makes its encoder frame writable and clears the old outcome.
 * FinishConversion publishes the new one, and AwaitConversion blocks until it is there. When the
 * last copy of a lease goes, GiveBack returns the slot and wakes a waiting Take.
 */
#include "tools/capture/frame_slots.h"

#include <stdexcept>

namespace capture {

namespace {

void Allocate(AVFrame* frame, int width, int height, int format) {
  frame->format = format;
  frame->width = width;
  frame->height = height;
  if (av_frame_get_buffer(frame, 0) < 0) throw std::runtime_error("video frame: out of memory");
}

}  // namespace

void FrameSlot::AwaitConversion() {
  converted.wait(false, std::memory_order_acquire);
  if (failure) std::rethrow_exception(failure);
}

void FrameSlot::FinishConversion(bool failed) {
  if (failed) failure = std::current_exception();
  // Stored last: the release pairs with the acquire in AwaitConversion, so a waiter that sees true
  // also sees `failure` and the finished picture.
  converted.store(true, std::memory_order_release);
  converted.notify_all();
}

FrameSlots::FrameSlots(int count, int drawnWidth, int drawnHeight, int width, int height, int format)
    : width_(width), height_(height), format_(format), slots_(std::size_t(count)) {
  for (FrameSlot& slot : slots_) {
    slot.drawn.resize(std::size_t(drawnWidth) * std::size_t(drawnHeight));
    slot.frame = av_frame_alloc();
    if (slot.frame == nullptr) throw std::runtime_error("video frame: out of memory");
    free_.push_back(&slot);
  }
}

FrameSlots::~FrameSlots() {
  for (FrameSlot& slot : slots_) av_frame_free(&slot.frame);
}

FrameSlots::Lease FrameSlots::Take() {
  FrameSlot* slot = nullptr;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    returned_.wait(lock, [this] { return !free_.empty(); });
    slot = free_.back();
    free_.pop_back();
  }
  // The lease exists before the allocation below, so that a throw there still gives the slot back.
  Lease lease(slot, [this](FrameSlot* done) { GiveBack(done); });
  // First use, or an encoder that still holds the buffers of the last one: fresh ones.
  if (slot->frame->buf[0] == nullptr || !av_frame_is_writable(slot->frame)) {
    av_frame_unref(slot->frame);
    Allocate(slot->frame, width_, height_, format_);
  }
  // Nobody else has the slot until the lease is returned, so this reset needs no ordering of its
  // own.
  slot->converted.store(false, std::memory_order_relaxed);
  slot->failure = nullptr;
  return lease;
}

void FrameSlots::GiveBack(FrameSlot* slot) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    free_.push_back(slot);
  }
  returned_.notify_one();
}

}  // namespace capture
