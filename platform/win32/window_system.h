// What the Win32-style layer asks of the window system below it: SDL on the desktop, the
// page in a browser. One implementation is linked; none of it is called when headless.
#pragma once

#include "platform/win32/state.h"

namespace win32 {

// Each starts the window system first when it is not yet running.

// Gives the window its place on the screen, hidden; stops the program when it cannot.
void OpenSystemWindow(Win32Window& window);
void ShowSystemWindow(Win32Window& window);
void CloseSystemWindow(Win32Window& window);

// The desktop's size in pixels.
void DesktopSize(int* width, int* height);

void ShowSystemCursor(bool visible);

// Moves the input that the window system has reported into the queue, as messages for
// the program's window. In a browser it first hands the page back to the browser until
// its next frame: the programs' loops never wait by themselves.
void TakeSystemEvents();

// Milliseconds on the window system's clock.
DWORD SystemTicks();

}  // namespace win32
