#include "quovablobs/headless/blob_frames.h"

#include <memory>
#include <stdexcept>

#include "display/headless.h"
#include "platform/win32/headless.h"
#include "quovablobs/blobs.h"

namespace quovablobs {

void StartHeadless(std::function<void(int frame, const IDirectDrawSurface7& backBuffer)> onFrame) {
  win32::EnableHeadless();
  win32::Reset();
  win32::SetPeekObserver(nullptr);
  display::SetReleaseObserver(nullptr);
  display::EnableHeadless([onFrame, counter = std::make_shared<int>(0)](const IDirectDrawSurface7& frame) {
    if (onFrame) onFrame((*counter)++, frame);
  });
  MainWnd = nullptr;
  Gfx = nullptr;
  WorkSurf = nullptr;
  RunState = 0;
  FrameCount = 0;
}

BlobFrames::BlobFrames() {
  StartHeadless([this](int, const IDirectDrawSurface7& frame) { flipped_ = &frame; });
  InitBlobs();
  RunState = 1;
}

BlobFrames::~BlobFrames() {
  RunState = 2;
  ShutdownBlobs();
  display::EnableHeadless({});
}

const IDirectDrawSurface7& BlobFrames::Render(std::int32_t frame) {
  FrameCount = frame;
  flipped_ = nullptr;
  RenderFrame();
  if (flipped_ == nullptr) throw std::logic_error("RenderFrame ended without a Flip");
  return *flipped_;
}

}  // namespace quovablobs
