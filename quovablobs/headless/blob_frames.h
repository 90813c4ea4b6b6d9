// The metaball program run headless, for the capture tool, the benchmarks and the tests:
// its own code on the headless display and Win32-style layer.
#pragma once

#include <cstdint>
#include <functional>

#include "display/VornGFX.h"

namespace quovablobs {

// Fresh program-wide state and layers, as at program start; `onFrame` sees every flipped
// frame together with its number (0 for the first).
void StartHeadless(std::function<void(int frame, const IDirectDrawSurface7& backBuffer)> onFrame = nullptr);

// Start-up on the headless layers, then one RenderFrame at a time at a chosen FrameCount.
class BlobFrames {
 public:
  BlobFrames();
  ~BlobFrames();  // the program's shutdown
  BlobFrames(const BlobFrames&) = delete;
  BlobFrames& operator=(const BlobFrames&) = delete;

  // One RenderFrame with FrameCount at `frame`; the back buffer as Flip handed it over.
  const IDirectDrawSurface7& Render(std::int32_t frame);

 private:
  const IDirectDrawSurface7* flipped_ = nullptr;
};

}  // namespace quovablobs
