// The display's SDL side: shows the back buffer in the program's window, scaled to the
// window's size as the settings say, and switches between full screen and a window.
#include "display/presenter.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "display/fit.h"
#include "display/frame_drawing.h"
#include "display/frame_pacing.h"
#include "display/renderer_choice.h"
#include "display/settings.h"
#include "display/window_manager.h"
#include "platform/win32/headless.h"
#include "platform/win32/sdl_bridge.h"

namespace {

std::int64_t Microseconds(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::microseconds>(t.time_since_epoch()).count();
}

[[noreturn]] void Stop(const std::string& what) { win32::StopWithMessage(what + ": " + SDL_GetError()); }

}  // namespace

struct VornGFX::Presenter::Backend {
  Backend(int width, int height, bool wantFullScreen);
  ~Backend();
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  // Full screen: a borderless window covering the monitor, its video mode untouched.
  // Window: the frame's size, centred, with a border, resizable.
  void ShowFullScreen();
  void ShowWindowed();
  // Paces the presents to the display's rate when vertical sync is wanted and the
  // renderer does not wait for it itself.
  void StartPacing();

  display::Settings settings;
  SDL_Window* window = nullptr;  // the program's, not ours to destroy
  SDL_Renderer* renderer = nullptr;
  display::FrameDrawing* drawing = nullptr;  // owned; made by the constructor
  int frameWidth = 0;
  int frameHeight = 0;
  bool fullScreen = false;
  std::optional<display::FramePacing> pacing;  // when presents are paced here
};

VornGFX::Presenter::Presenter(int width, int height, bool fullScreen)
    : backend(std::make_unique<Backend>(width, height, fullScreen)) {}

VornGFX::Presenter::~Presenter() = default;

VornGFX::Presenter::Backend::Backend(int width, int height, bool wantFullScreen)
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

VornGFX::Presenter::Backend::~Backend() {
  win32::SetDisplayToggle(nullptr);
  delete drawing;
  SDL_DestroyRenderer(renderer);
}

void VornGFX::Presenter::Backend::ShowFullScreen() {
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(settings.monitor, &bounds) != 0) Stop("cannot read the monitor's size");
  // Covering the monitor first makes the window full screen even where nothing acts on the
  // full-screen request; moved before it is resized, as the other order can leave it where
  // it was on X11.
  SDL_SetWindowResizable(window, SDL_FALSE);
  SDL_SetWindowBordered(window, SDL_FALSE);
  SDL_SetWindowPosition(window, bounds.x, bounds.y);
  SDL_SetWindowSize(window, bounds.w, bounds.h);
  // After the request SDL's X11 driver waits up to 0.1 s for the window to change, all of it
  // where no window manager runs: there the request is left unsent.
  if (display::WindowManagerRuns(window) &&
      SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    Stop("cannot go full screen");
  }
  fullScreen = true;
}

void VornGFX::Presenter::Backend::ShowWindowed() {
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
  Backend& sdl = *backend;
  sdl.drawing->Draw(frame, sdl.settings);
  if (sdl.pacing) {
    const auto now = std::chrono::steady_clock::now();
    const std::int64_t at = sdl.pacing->PresentTime(Microseconds(now));
    std::this_thread::sleep_until(now + std::chrono::microseconds(at - Microseconds(now)));
  }
  SDL_RenderPresent(sdl.renderer);
}

void VornGFX::Presenter::Backend::StartPacing() {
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
