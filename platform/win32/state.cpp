#include "platform/win32/state.h"

#include <SDL.h>

#include <cassert>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/win32/headless.h"
#include "platform/win32/sdl_bridge.h"

namespace win32 {

LayerState& State() {
  static LayerState state;
  return state;
}

HWND LastLiveWindow() {
  auto& windows = State().windows;
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    if (!(*it)->destroyed) return it->get();
  }
  return nullptr;
}

bool IsLiveWindow(HWND window) {
  for (const auto& record : State().windows) {
    if (record.get() == window) return !record->destroyed;
  }
  return false;
}

void StopWithMessage(const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, message.c_str());
  std::exit(1);
}

namespace {

// The video drivers that can show a window here. SDL would otherwise fall back to its
// invisible off-screen driver when no screen is reachable, and the program would run
// unseen; naming the drivers also keeps the libraries of unusable ones quiet.
std::string ScreenDrivers() {
  std::string drivers;
  auto add = [&](const char* driver) { drivers += (drivers.empty() ? "" : ",") + std::string(driver); };
  if (std::getenv("DISPLAY") != nullptr) add("x11");
  if (std::getenv("WAYLAND_DISPLAY") != nullptr) add("wayland");
  if (std::filesystem::exists("/dev/dri")) add("KMSDRM");
  return drivers;
}

}  // namespace

void StartVideo() {
  LayerState& state = State();
  if (state.headless || state.videoStarted) return;
  const char* display = std::getenv("DISPLAY");
  std::string where = std::string("DISPLAY=") + (display ? display : "(unset)");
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

void EnableHeadless() { State().headless = true; }
bool IsHeadless() { return State().headless; }
void SetTestClock(DWORD milliseconds) { State().testClock = milliseconds; }

void SetTestScreen(int width, int height) {
  State().testScreenWidth = width;
  State().testScreenHeight = height;
}

void InjectMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  PostMessageA(LastLiveWindow(), message, wParam, lParam);
}

void SetPeekObserver(std::function<void(int pass)> observer) { State().peekObserver = std::move(observer); }

HWND LastWindow() { return LastLiveWindow(); }

void SetWindowCreatedObserver(WindowCreatedObserver observer) {
  State().windowCreatedObserver = std::move(observer);
}

WindowFacts DescribeWindow(HWND window) {
  return {window->className, window->title, window->style,
          RECT{window->x, window->y, window->x + window->width, window->y + window->height}, window->visible};
}
int CursorCounter() { return State().cursorCounter; }

void Reset() {
  LayerState& state = State();
  assert(state.headless && "win32::Reset is for headless runs: call win32::EnableHeadless first");
  state.classes.clear();
  state.windows.clear();
  state.queue.clear();
  state.quitPosted = false;
  state.quitCode = 0;
  state.cursorCounter = 0;
  state.peekPasses = 0;
}

}  // namespace win32
