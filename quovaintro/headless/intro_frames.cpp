/*
 * Runs the intro without a display. Construction enters the data folder, installs the flip
 * callback and then starts the intro; each render sets the test clock, draws one frame and returns
 * the surface that the callback recorded.
 */
#include "quovaintro/headless/intro_frames.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "display/headless.h"
#include "headless/start.h"
#include "platform/win32/headless.h"
#include "quovaintro/shell/program_state.h"
#include "quovaintro/shell/startup.h"
#include "quovaintro/shell/timeline.h"

IntroFrames::IntroFrames(const std::string& dataFolder) {
  if (chdir(dataFolder.c_str()) != 0)
    throw std::runtime_error("cannot enter the data folder " + dataFolder + ": " + std::strerror(errno));
  headless::StartLayers([this](int, const IDirectDrawSurface7& frame) { flipped_ = &frame; });
  ResetIntroState();  // as at program load, also when a process runs the intro twice
  InitIntro();
  RunState = 1;
}

IntroFrames::~IntroFrames() {
  RunState = 2;
  ShutdownIntro();
  display::EnableHeadless({});
}

const IDirectDrawSurface7& IntroFrames::Render(std::uint32_t tick) { return RenderAtClock(50 * tick); }

const IDirectDrawSurface7& IntroFrames::RenderAtClock(std::uint32_t milliseconds) {
  win32::SetTestClock(StartTime + milliseconds);
  // Cleared first, so that a frame without a flip is caught below instead of handing back the
  // previous frame's surface.
  flipped_ = nullptr;
  RenderFrame();
  if (flipped_ == nullptr) throw std::logic_error("RenderFrame ended without a Flip");
  return *flipped_;
}
