// Runs the program's own code on the headless display and Win32-style layer.
#pragma once

#include <functional>
#include <memory>

#include "display/headless.h"
#include "platform/win32/headless.h"
#include "quovablobs/blobs.h"

namespace quovablobs {

// Fresh program-wide state and layers, as at program start; `onFrame` sees every
// flipped frame together with its number (0 for the first).
inline void StartHeadless(
    std::function<void(int frame, const IDirectDrawSurface7& backBuffer)> onFrame = nullptr) {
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

}  // namespace quovablobs
