// The window system on the desktop: SDL's video, events and clock.
#include <SDL.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/files/program_name.h"
#include "platform/win32/screen_drivers.h"
#include "platform/win32/sdl_bridge.h"
#include "platform/win32/sdl_window_icon.h"
#include "platform/win32/stop_report.h"
#include "platform/win32/window_system.h"

namespace win32 {

namespace {

// Starts SDL's video system once; stops the program with a message when it cannot.
void StartVideo() {
  LayerState& state = State();
  if (state.headless || state.videoStarted) return;
  const std::string where = ScreenName();
  if (std::getenv("SDL_VIDEODRIVER") == nullptr) {  // a driver the user names is the user's choice
    std::string drivers = ScreenDrivers();
    if (drivers.empty())
      StopWithMessage("cannot open the screen: no X server or Wayland display is named (" + where + ")");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    StopWithMessage("cannot open the screen (" + where + "): " + SDL_GetError());
  }
  state.videoStarted = true;
  WatchForLostScreen();
}

}  // namespace

void StopWithMessage(const std::string& message) {
  ReportStop(files::ProgramName(), message);
  std::exit(1);
}

void OpenSystemWindow(Win32Window& window) {
  StartVideo();
  Uint32 flags = SDL_WINDOW_HIDDEN | ((window.style & WS_POPUP) ? SDL_WINDOW_BORDERLESS : 0);
  window.sdlWindow =
      SDL_CreateWindow(window.title.c_str(), window.x, window.y, window.width, window.height, flags);
  if (window.sdlWindow == nullptr) StopWithMessage(std::string("cannot open a window: ") + SDL_GetError());
  if (window.applicationIcon) SetWindowIcon(window.sdlWindow, State().programIcon);
}

void ShowSystemWindow(Win32Window& window) { SDL_ShowWindow(window.sdlWindow); }

void CloseSystemWindow(Win32Window& window) {
  SDL_DestroyWindow(window.sdlWindow);
  window.sdlWindow = nullptr;
}

void DesktopSize(int* width, int* height) {
  StartVideo();
  SDL_DisplayMode desktop;
  if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) {
    StopWithMessage(std::string("cannot read the desktop's size: ") + SDL_GetError());
  }
  *width = desktop.w;
  *height = desktop.h;
}

void ShowSystemCursor(bool visible) {
  StartVideo();
  SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void TakeSystemEvents() {
  if (!State().videoStarted) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // The keys that switch the display are acted on here and never reach the queue.
    if (IsDisplayToggle(event)) {
      const auto& toggle = State().displayToggle;
      if (event.type == SDL_KEYDOWN && !event.key.repeat && toggle) toggle();
      continue;
    }
    MSG message;
    HWND window = LastLiveWindow();
    // Events that come when no window exists have nobody to go to.
    if (window != nullptr && TranslateEvent(event, window, &message)) State().queue.push_back(message);
  }
}

DWORD SystemTicks() { return DWORD(SDL_GetTicks()); }

}  // namespace win32
