// What the display library and the layer's tests need from the layer's SDL side.
// SDL types are only forward-declared here.
#pragma once

#include <functional>
#include <string>

#include "platform/win32/win32.h"

struct SDL_Window;
union SDL_Event;

namespace win32 {

// The SDL window behind a window of this layer; null when headless or destroyed.
SDL_Window* SdlWindowOf(HWND window);

// Turns one SDL event into the message the window system would post to `window`.
// Returns false for events that have no message here.
bool TranslateEvent(const SDL_Event& event, HWND window, MSG* message);

// Alt+Enter and F11, pressed or released: they switch the display between full screen and
// a window, below the programs, which get no message for them.
bool IsDisplayToggle(const SDL_Event& event);
// What a press of one of them does; the display library sets it while it shows frames.
void SetDisplayToggle(std::function<void()> toggle);

// Prints "<program>: <message>" on standard error and exits with status 1: what both
// layers do when the screen, a window or a file they need cannot be had.
[[noreturn]] void StopWithMessage(const std::string& message);

}  // namespace win32
