// The intro run headless, for the capture tool, the benchmarks and the tests: start-up in
// a data folder, then chosen ticks (or clock readings) one frame at a time, with the clock
// at exactly StartTime + 50 ms per tick (or + the milliseconds) throughout each frame.
// State carries from one frame to the next as it does in the program.
#pragma once

#include <cstdint>
#include <string>

#include "display/VornGFX.h"

class IntroFrames {
 public:
  // Switches every layer to headless and runs the intro's start-up with the pictures of
  // `dataFolder`, which becomes the working directory.
  explicit IntroFrames(const std::string& dataFolder);
  ~IntroFrames();  // the intro's shutdown
  IntroFrames(const IntroFrames&) = delete;
  IntroFrames& operator=(const IntroFrames&) = delete;

  // One RenderFrame at the tick; the back buffer as Flip handed it over.
  const IDirectDrawSurface7& Render(std::uint32_t tick);
  // One RenderFrame with the clock `milliseconds` after StartTime.
  const IDirectDrawSurface7& RenderAtClock(std::uint32_t milliseconds);

  // The last tick whose clock reading fits the 32-bit millisecond clock.
  static constexpr std::uint32_t LastTick = 0xFFFFFFFFu / 50;
  static constexpr std::uint32_t LastMillisecond = 0xFFFFFFFFu;

 private:
  const IDirectDrawSurface7* flipped_ = nullptr;
};
