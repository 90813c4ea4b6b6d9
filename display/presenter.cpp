#include "display/presenter.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "display/fit.h"
#include "platform/win32/headless.h"
#include "platform/win32/sdl_bridge.h"

namespace {

[[noreturn]] void Stop(const std::string& what) { win32::StopWithMessage(what + ": " + SDL_GetError()); }

}  // namespace

VornGFX::Presenter::Presenter(int width, int height, bool wantFullScreen) {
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

  // Full screen keeps the desktop's video mode: the borderless window covers the monitor
  // and each frame is scaled onto it.
  fullScreen = wantFullScreen && !settings.windowed;
  // The renderer first: making it can recreate the window, at its old place and size.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, fullScreen && settings.linearFilter ? "linear" : "nearest");
  renderer = SDL_CreateRenderer(window, -1, settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  if (renderer == nullptr) Stop("cannot draw into the window");

  // Moved before it is resized: the other order can leave it where it was on X11.
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(settings.monitor, &bounds) != 0) Stop("cannot read the monitor's size");
  if (fullScreen) {
    // Covering the monitor first makes the window full screen even where no window
    // manager acts on the full-screen request.
    SDL_SetWindowPosition(window, bounds.x, bounds.y);
    SDL_SetWindowSize(window, bounds.w, bounds.h);
    if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) Stop("cannot go full screen");
  } else {
    SDL_SetWindowPosition(window, bounds.x + (bounds.w - width) / 2, bounds.y + (bounds.h - height) / 2);
    SDL_SetWindowSize(window, width, height);
  }

  texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (texture == nullptr) Stop("cannot make the frame texture");
}

VornGFX::Presenter::~Presenter() {
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
}

void VornGFX::Presenter::Present(const IDirectDrawSurface7& frame) {
  SDL_UpdateTexture(texture, nullptr, frame.bits, frame.pitch);
  int outputWidth = 0;
  int outputHeight = 0;
  SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
  display::ScreenRect place = display::FitFrame(frame.width, frame.height, outputWidth, outputHeight,
                                                !(fullScreen && settings.linearFilter));
  SDL_Rect destination{place.x, place.y, place.width, place.height};
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, &destination);
  SDL_RenderPresent(renderer);
}
