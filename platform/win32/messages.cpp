// The message queue, dispatching, default processing and the clock.
#include <cassert>

#include "platform/win32/state.h"
#include "platform/win32/window_system.h"

// Queued messages come before a posted quit, so WM_QUIT is seen only once the queue is empty. The
// observer runs first, which lets a message it injects be returned by this same call.
BOOL PeekMessageA(MSG* message, HWND window, UINT filterMin, UINT filterMax, UINT removeMessage) {
  assert(window == nullptr && filterMin == 0 && filterMax == 0 &&
         "PeekMessageA here takes every message of every window: pass NULL, 0, 0");
  (void)window;
  (void)filterMin;
  (void)filterMax;
  win32::LayerState& state = win32::State();
  int pass = state.peekPasses++;
  if (state.peekObserver) state.peekObserver(pass);
  if (!state.headless) win32::TakeSystemEvents();
  bool remove = (removeMessage & PM_REMOVE) != 0;
  if (!state.queue.empty()) {
    *message = state.queue.front();
    if (remove) state.queue.pop_front();
    return TRUE;
  }
  if (state.quitPosted) {
    *message = MSG{nullptr, WM_QUIT, WPARAM(state.quitCode), 0, GetTickCount(), {0, 0}};
    if (remove) state.quitPosted = false;
    return TRUE;
  }
  return FALSE;
}

// Key presses reach the window procedures as WM_KEYDOWN only; no WM_CHAR is made.
BOOL TranslateMessage(const MSG* /*message*/) { return FALSE; }

// The window procedure runs inside this call and its result is handed back.
LRESULT DispatchMessageA(const MSG* message) {
  // A message for a window that is gone is dropped, as Windows does.
  if (!win32::IsLiveWindow(message->hwnd)) return 0;
  return message->hwnd->windowProc(message->hwnd, message->message, message->wParam, message->lParam);
}

// Closing destroys the window unless the program's own procedure handles WM_CLOSE without passing
// it on here.
LRESULT DefWindowProcA(HWND window, UINT message, WPARAM /*wParam*/, LPARAM /*lParam*/) {
  if (message == WM_CLOSE) DestroyWindow(window);
  return 0;
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!win32::IsLiveWindow(window)) return FALSE;
  win32::State().queue.push_back(MSG{window, message, wParam, lParam, GetTickCount(), {0, 0}});
  return TRUE;
}

// Only sets a flag, so messages posted after this call are still delivered before the quit.
void PostQuitMessage(int exitCode) {
  win32::LayerState& state = win32::State();
  state.quitPosted = true;
  state.quitCode = exitCode;
}

namespace win32 {

// Builds lParam as Win32 lays it out: repeat count 1 in the low bits, bit 30 for a key that was
// already down, bit 31 for a release. A first press gives 1, an automatic repeat 0x40000001 and a
// release 0xC0000001.
MSG KeyMessage(HWND window, WPARAM virtualKey, bool down, bool repeat) {
  bool wasDown = !down || repeat;
  LPARAM lParam = LPARAM(1) | (wasDown ? LPARAM(1) << 30 : 0) | (down ? 0 : LPARAM(1) << 31);
  return MSG{window, UINT(down ? WM_KEYDOWN : WM_KEYUP), virtualKey, lParam, GetTickCount(), {0, 0}};
}

}  // namespace win32

DWORD GetTickCount() {
  win32::LayerState& state = win32::State();
  if (state.headless) return state.testClock;
  return win32::SystemTicks();
}
