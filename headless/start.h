// Starting every layer headless, for the tests, the capture tool, the benchmarks and the
// demos' headless runners: no window, no sound, a clock that moves only when told to.
#pragma once

#include <functional>

#include "display/VornGFX.h"

namespace headless {

// Sees every frame that Flip presents, with its number (0 for the first after StartLayers).
using FrameObserver = std::function<void(int frame, const IDirectDrawSurface7& backBuffer)>;

// Fresh headless layers, as at a program's start, for every display made afterwards: the
// Win32-style layer without classes, windows, messages or observers, its clock at 0 and a
// 1024 x 768 screen; the display without observers but `onFrame` (which may be empty); the
// music layer silent (for the rest of the process: it cannot be left again).
void StartLayers(FrameObserver onFrame = nullptr);

}  // namespace headless
