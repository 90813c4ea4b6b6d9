// Test and tool hooks of the Win32-style layer: run it without SDL, with a clock that
// only moves when told to, and with made-up input.
#pragma once

#include <functional>
#include <string>

#include "platform/win32/win32.h"

namespace win32 {

// From now on no SDL call is made: windows are records only, GetTickCount reads the
// test clock, and PeekMessageA sees only posted and injected messages.
void EnableHeadless();
bool IsHeadless();

// What GetTickCount returns in headless mode.
void SetTestClock(DWORD milliseconds);

// What GetSystemMetrics reports as the screen size in headless mode (1024 x 768 unless set).
void SetTestScreen(int width, int height);

// Queues a message for the window created last, as the window system posts input
// (a key press: WM_KEYDOWN with its virtual-key code; a close request: WM_CLOSE).
void InjectMessage(UINT message, WPARAM wParam, LPARAM lParam);

// Called at the start of every PeekMessageA with the number of calls before it since the
// last Reset, before the queue is looked at: a test can inject input at a chosen pass of
// a program's loop (pass 0 comes right after start-up). May be empty.
void SetPeekObserver(std::function<void(int pass)> observer);

// The window created last that has not been destroyed, or null.
HWND LastWindow();

// The display counter that ShowCursor keeps; the pointer is visible while it is >= 0.
int CursorCounter();

// Called by CreateWindowExA with each window it makes, before it returns: lets a test act
// while a program is still starting up. May be empty.
using WindowCreatedObserver = std::function<void(HWND window)>;
void SetWindowCreatedObserver(WindowCreatedObserver observer);

// What a program asked for when it created a window.
struct WindowFacts {
  std::string className;
  std::string title;
  DWORD style;
  RECT rect;  // place and size on the desktop
  bool visible;
};
WindowFacts DescribeWindow(HWND window);

// Forgets every class, window, queued message, posted quit and the cursor counter, so
// that a test can run a program's WinMain again in the same process. Headless only.
void Reset();

}  // namespace win32
