/*
 * Holds the single state record that the layer's calls share, the window lookups over it, and the
 * hooks through which tests set or read it. Destroyed windows keep their records, marked as such,
 * until Reset clears the list.
 */
#include "platform/win32/state.h"

#include <cassert>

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

// Compares addresses without reading through the handle, so null or an unknown handle simply gives
// false.
bool IsLiveWindow(HWND window) {
  for (const auto& record : State().windows) {
    if (record.get() == window) return !record->destroyed;
  }
  return false;
}

void EnableHeadless() { State().headless = true; }
bool IsHeadless() { return State().headless; }
void SetTestClock(DWORD milliseconds) { State().testClock = milliseconds; }

void SetTestScreen(int width, int height) {
  State().testScreenWidth = width;
  State().testScreenHeight = height;
}

// With no live window the message is dropped, because PostMessageA refuses a null window.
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

// Headless mode, the test clock, the screen size and both observers survive. Every HWND handed out
// earlier becomes invalid, as its record is freed here.
void Reset() {
  LayerState& state = State();
  for (const auto& window : state.windows) {
    assert((state.headless || window->destroyed) &&
           "win32::Reset: destroy every window first, or run headless (win32::EnableHeadless)");
    (void)window;
  }
  state.classes.clear();
  state.windows.clear();
  state.queue.clear();
  state.quitPosted = false;
  state.quitCode = 0;
  state.cursorCounter = 0;
  state.peekPasses = 0;
}

}  // namespace win32
