/*
 * Puts the layers into a known state one after another, then gives the display an observer that
 * numbers the frames for `onFrame`.
 */
#include "headless/start.h"

#include <memory>

#include "display/headless.h"
#include "platform/music/headless.h"
#include "platform/win32/headless.h"

namespace headless {

void StartLayers(FrameObserver onFrame) {
  win32::EnableHeadless();
  win32::Reset();
  win32::SetPeekObserver(nullptr);
  win32::SetWindowCreatedObserver(nullptr);
  win32::SetTestClock(0);
  win32::SetTestScreen(1024, 768);
  music::EnableHeadless();
  display::SetReleaseObserver(nullptr);
  // Copies of the lambda share one count through the pointer, and the constant call operator can
  // still raise it; each StartLayers begins a new count at 0.
  display::EnableHeadless([onFrame, frames = std::make_shared<int>(0)](const IDirectDrawSurface7& frame) {
    if (onFrame) onFrame((*frames)++, frame);
  });
}

}  // namespace headless
