// The frames on their way to the encoder: a fixed number of them, each a copy of the drawn
// frame and the encoder's frame made from it, reused from video frame to video frame, so
// that no frame's memory is allocated (and cleared by the kernel) anew. Take() lends one
// out and blocks while all are lent; the slot comes back when the last copy of its lease
// goes, also when the job holding it is dropped unrun.
#pragma once

extern "C" {
#include <libavutil/frame.h>
}

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

namespace capture {

struct FrameSlot {
  std::vector<std::uint32_t> drawn;  // the frame as drawn, rows packed
  AVFrame* frame = nullptr;          // for the encoder, its buffers kept between uses
  // Set once `frame` holds the converted picture, or `failure` what went wrong.
  std::atomic<bool> converted = false;
  std::exception_ptr failure;

  // Blocks until the conversion is done; rethrows its failure.
  void AwaitConversion();
  // Marks the conversion done, or failed with the exception being handled.
  void FinishConversion(bool failed);
};

class FrameSlots {
 public:
  using Lease = std::shared_ptr<FrameSlot>;

  // `count` slots whose encoder frames are width x height in `format`, drawn frames
  // drawnWidth x drawnHeight.
  FrameSlots(int count, int drawnWidth, int drawnHeight, int width, int height, int format);
  ~FrameSlots();  // every lease must have come back
  FrameSlots(const FrameSlots&) = delete;
  FrameSlots& operator=(const FrameSlots&) = delete;

  // A free slot whose encoder frame is writable, conversion not yet done.
  Lease Take();

 private:
  void GiveBack(FrameSlot* slot);

  int width_;
  int height_;
  int format_;
  std::vector<FrameSlot> slots_;
  std::mutex mutex_;
  std::condition_variable returned_;
  std::vector<FrameSlot*> free_;
};

}  // namespace capture
