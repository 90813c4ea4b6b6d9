#include "display/presenter.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "display/fit.h"
#include "display/renderer_choice.h"
#include "platform/win32/headless.h"
#include "platform/win32/sdl_bridge.h"

namespace {

std::int64_t Microseconds(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::microseconds>(t.time_since_epoch()).count();
}

[[noreturn]] void Stop(const std::string& what) { win32::StopWithMessage(what + ": " + SDL_GetError()); }

}  // namespace

VornGFX::Presenter::Presenter(int width, int height, bool wantFullScreen)
    : frameWidth(width), frameHeight(height) {
  std::string problem = display::ReadSettings([](const char* name) { return std::getenv(name); }, &settings);
  if (!problem.empty()) win32::StopWithMessage(problem);

  window = win32::SdlWindowOf(win32::LastWindow());
  if (window == nullptr) {
    win32::StopWithMessage("the display needs the program's window: create it with CreateWindowExA first");
  }
  problem = display::MonitorProblem(settings, SDL_GetNumVideoDisplays());
  if (!problem.empty()) win32::StopWithMessage(problem);

  // The renderer first: making it can recreate the window, at its old place and size.
  renderer = display::CreateCheapestRenderer(window, settings.vsync);
  if (renderer == nullptr) Stop("cannot draw into the window");
  StartPacing();
  drawing = new display::FrameDrawing(renderer, width, height);

  if (wantFullScreen && !settings.windowed) {
    ShowFullScreen();
  } else {
    ShowWindowed();
  }
  win32::SetDisplayToggle([this] {
    if (fullScreen) {
      ShowWindowed();
    } else {
      ShowFullScreen();
    }
  });
}

VornGFX::Presenter::~Presenter() {
  win32::SetDisplayToggle(nullptr);
  delete drawing;
  SDL_DestroyRenderer(renderer);
}

void VornGFX::Presenter::ShowFullScreen() {
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(settings.monitor, &bounds) != 0) Stop("cannot read the monitor's size");
  // Covering the monitor first makes the window full screen even where no window manager
  // acts on the full-screen request; moved before it is resized, as the other order can
  // leave it where it was on X11.
  SDL_SetWindowResizable(window, SDL_FALSE);
  SDL_SetWindowBordered(window, SDL_FALSE);
  SDL_SetWindowPosition(window, bounds.x, bounds.y);
  SDL_SetWindowSize(window, bounds.w, bounds.h);
  if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) Stop("cannot go full screen");
  fullScreen = true;
}

void VornGFX::Presenter::ShowWindowed() {
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(settings.monitor, &bounds) != 0) Stop("cannot read the monitor's size");
  if (fullScreen) SDL_SetWindowFullscreen(window, 0);
  // A border to grab: the window can be resized, and the frame scales with it.
  SDL_SetWindowBordered(window, SDL_TRUE);
  SDL_SetWindowResizable(window, SDL_TRUE);
  SDL_SetWindowSize(window, frameWidth, frameHeight);
  SDL_SetWindowPosition(window, bounds.x + (bounds.w - frameWidth) / 2,
                        bounds.y + (bounds.h - frameHeight) / 2);
  fullScreen = false;
}

void VornGFX::Presenter::Present(const IDirectDrawSurface7& frame) {
  drawing->Draw(frame, settings);
  if (pacing) {
    const auto now = std::chrono::steady_clock::now();
    const std::int64_t at = pacing->PresentTime(Microseconds(now));
    std::this_thread::sleep_until(now + std::chrono::microseconds(at - Microseconds(now)));
  }
  SDL_RenderPresent(renderer);
}

void VornGFX::Presenter::StartPacing() {
  SDL_RendererInfo info;
  // The software renderer takes the vertical-sync flag but shows its surface at once.
  const bool rendererWaits = SDL_GetRendererInfo(renderer, &info) == 0 &&
                             (info.flags & SDL_RENDERER_PRESENTVSYNC) &&
                             !(info.flags & SDL_RENDERER_SOFTWARE);
  if (!settings.vsync || rendererWaits) return;
  SDL_DisplayMode mode;
  const int rate = SDL_GetCurrentDisplayMode(settings.monitor, &mode) == 0 ? mode.refresh_rate : 0;
  pacing.emplace(display::RefreshInterval(rate));
}
