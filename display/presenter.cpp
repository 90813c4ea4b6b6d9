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
  int monitors = SDL_GetNumVideoDisplays();
  if (settings.monitor >= monitors) {
    win32::StopWithMessage("VORNGFX_DISPLAY=" + std::to_string(settings.monitor) + ": there are only " +
                           std::to_string(monitors) + " monitors, counted from 0");
  }

  // The renderer first: making it can recreate the window, at its old place and size.
  renderer = display::CreateCheapestRenderer(window, settings.vsync);
  if (renderer == nullptr) Stop("cannot draw into the window");
  StartPacing();
  texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (texture == nullptr) Stop("cannot make the frame texture");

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
  SDL_DestroyTexture(enlargement);
  SDL_DestroyTexture(texture);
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
  SDL_UpdateTexture(texture, nullptr, frame.bits, frame.pitch);
  int outputWidth = 0;
  int outputHeight = 0;
  SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
  const display::ScalePlan plan = display::PlanScaling(frame.width, frame.height, outputWidth, outputHeight,
                                                       settings.filter, settings.scale);

  SDL_Texture* source = texture;
  if (plan.wholeFactor > 1) {
    if (enlargementFactor != plan.wholeFactor) {
      SDL_DestroyTexture(enlargement);
      enlargement = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                      frame.width * plan.wholeFactor, frame.height * plan.wholeFactor);
      enlargementFactor = enlargement != nullptr ? plan.wholeFactor : 0;
      if (enlargement != nullptr) SDL_SetTextureScaleMode(enlargement, SDL_ScaleModeLinear);
    }
    // Where the renderer cannot enlarge into a texture, linear scaling alone still fills the screen.
    if (enlargement != nullptr && SDL_SetRenderTarget(renderer, enlargement) == 0) {
      SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
      SDL_RenderCopy(renderer, texture, nullptr, nullptr);
      SDL_SetRenderTarget(renderer, nullptr);
      source = enlargement;
    }
  }
  if (source == texture) {
    SDL_SetTextureScaleMode(texture, plan.linearFilter ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  }
  SDL_Rect destination{plan.place.x, plan.place.y, plan.place.width, plan.place.height};
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, source, nullptr, &destination);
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
