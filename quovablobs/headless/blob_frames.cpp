/*
 * Drives start-up, single frames and shutdown directly, without WinMain's message loop; a callback
 * set at construction catches each flipped surface for Render to return.
 */
#include "quovablobs/headless/blob_frames.h"

#include <stdexcept>
#include <utility>

#include "display/headless.h"
#include "headless/start.h"
#include "quovablobs/blobs.h"

namespace quovablobs {

void StartHeadless(std::function<void(int frame, const IDirectDrawSurface7& backBuffer)> onFrame) {
  headless::StartLayers(std::move(onFrame));
  ResetBlobsState();
}

BlobFrames::BlobFrames() {
  StartHeadless([this](int, const IDirectDrawSurface7& frame) { flipped_ = &frame; });
  InitBlobs();
  RunState = 1;
}

BlobFrames::~BlobFrames() {
  RunState = 2;
  ShutdownBlobs();
  // The installed callback captured `this`, so an empty one replaces it before the object is gone.
  display::EnableHeadless({});
}

const IDirectDrawSurface7& BlobFrames::Render(std::int32_t frame) {
  FrameCount = frame;
  // Cleared first, so that a frame without a flip throws instead of returning the previous frame's
  // surface.
  flipped_ = nullptr;
  RenderFrame();
  if (flipped_ == nullptr) throw std::logic_error("RenderFrame ended without a Flip");
  return *flipped_;
}

}  // namespace quovablobs
