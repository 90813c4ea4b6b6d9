// The Win32-style layer's own state: one struct behind one accessor. Private to the layer
// and its tests; the programs see only win32.h.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/program_icon.h"
#include "platform/win32/win32.h"

struct SDL_Window;

struct Win32Window {
  std::string className;
  std::string title;
  DWORD style = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  WNDPROC windowProc = nullptr;
  bool applicationIcon = false;  // its class's icon is IDI_APPLICATION: the program's own
  bool visible = false;
  bool destroyed = false;
  SDL_Window* sdlWindow = nullptr;  // null when headless
};

struct Win32Object {
  int kind;  // which icon, cursor or brush: they are only passed through
};

namespace win32 {

struct LayerState {
  bool headless = false;
  bool videoStarted = false;
  DWORD testClock = 0;
  int testScreenWidth = 1024;
  int testScreenHeight = 768;

  struct WindowClass {
    std::string name;
    WNDPROC windowProc;
    bool applicationIcon;
  };
  std::vector<WindowClass> classes;
  // Window records live until Reset so that a message posted to a destroyed window still
  // names a record and is dropped, as on Windows, instead of reaching freed memory.
  std::vector<std::unique_ptr<Win32Window>> windows;

  std::deque<MSG> queue;
  bool quitPosted = false;
  int quitCode = 0;

  int cursorCounter = 0;    // the pointer shows while it is 0 or more
  ProgramIcon programIcon;  // what IDI_APPLICATION shows, set by the program's main

  std::function<void()> displayToggle;  // Alt+Enter, F11
  std::function<void(HWND)> windowCreatedObserver;
  std::function<void(int pass)> peekObserver;
  int peekPasses = 0;
};

LayerState& State();

// The window created last that still exists, or null.
HWND LastLiveWindow();
bool IsLiveWindow(HWND window);

// The message the window system posts for a key going down or up: WM_KEYDOWN or WM_KEYUP
// with the virtual-key code; lParam holds the repeat count 1, bit 30 set when the key was
// down before, bit 31 set when it is being released.
MSG KeyMessage(HWND window, WPARAM virtualKey, bool down, bool repeat);

// From now on a lost connection to the X server stops the program with a message.
void WatchForLostScreen();

}  // namespace win32
