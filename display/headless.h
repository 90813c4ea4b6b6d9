// Runs the display library without SDL: no window opens and Flip hands each frame to an
// observer instead of showing it. For tests and tools.
#pragma once

#include <cstdint>
#include <functional>

#include "display/VornGFX.h"

namespace display {

using FrameObserver = std::function<void(const IDirectDrawSurface7& backBuffer)>;

// Applies to every VornGFX constructed afterwards. The observer may be empty.
void EnableHeadless(FrameObserver observer);
bool IsHeadless();

// Called by ReleaseSurface just before it frees a surface (headless or not); for tests
// that check what a program has done by the time it gives its surfaces back. May be empty.
using ReleaseObserver = std::function<void(const IDirectDrawSurface7& surface)>;
void SetReleaseObserver(ReleaseObserver observer);

}  // namespace display
