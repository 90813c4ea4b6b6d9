// Classes, windows, screen metrics, stock objects and the cursor counter.
#include "platform/win32/sdl_bridge.h"
#include "platform/win32/state.h"
#include "platform/win32/window_system.h"

namespace {

// Every icon, cursor and brush that the programs ask for: they only pass them on.
Win32Object applicationIcon{1};
// Static objects give the same address on each call, and RegisterClassExA relies on that when it
// recognises the application icon by its pointer.
Win32Object arrowCursor{2};
Win32Object blackBrush{3};

}  // namespace

// Returns the class's position counted from 1, so the first class gives 1 and 0 is left to mean
// failure. The name is copied into a string, so the caller's buffer need not outlive the call, but
// it must not be null.
ATOM RegisterClassExA(const WNDCLASSEXA* windowClass) {
  auto& classes = win32::State().classes;
  for (const auto& known : classes) {
    if (known.name == windowClass->lpszClassName) return 0;  // already registered
  }
  classes.push_back(
      {windowClass->lpszClassName, windowClass->lpfnWndProc, windowClass->hIcon == &applicationIcon});
  return ATOM(classes.size());
}

HWND CreateWindowExA(DWORD /*exStyle*/, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND /*parent*/, HMENU /*menu*/, HINSTANCE /*instance*/,
                     void* /*param*/) {
  win32::LayerState& state = win32::State();
  WNDPROC windowProc = nullptr;
  bool applicationIcon = false;
  for (const auto& known : state.classes) {
    if (known.name == className) {
      windowProc = known.windowProc;
      applicationIcon = known.applicationIcon;
    }
  }
  // Reached for an unknown class name and also for a class that was registered without a
  // procedure: either way there would be nothing to dispatch to.
  if (windowProc == nullptr) return nullptr;

  auto window = std::make_unique<Win32Window>();
  window->className = className;
  window->title = windowName ? windowName : "";
  window->style = style;
  window->x = x;
  window->y = y;
  window->width = width;
  window->height = height;
  window->windowProc = windowProc;
  window->applicationIcon = applicationIcon;
  if (!state.headless) win32::OpenSystemWindow(*window);
  state.windows.push_back(std::move(window));
  // The local pointer is empty after the move, so the handle is read back from the list. Each
  // record has its own allocation, so handles stay valid when the vector grows.
  HWND created = state.windows.back().get();
  // Called once the record is in the list, so the observer can use the handle as a finished
  // window.
  if (state.windowCreatedObserver) state.windowCreatedObserver(created);
  return created;
}

// The result is the visibility before the call, not success: a first show returns FALSE, as does a
// call for a window that is gone.
BOOL ShowWindow(HWND window, int /*showCommand*/) {
  if (!win32::IsLiveWindow(window)) return FALSE;
  BOOL wasVisible = window->visible;
  window->visible = true;
  if (!win32::State().headless) win32::ShowSystemWindow(*window);
  return wasVisible;
}

// Nothing is painted outside the frames the programs draw themselves.
BOOL UpdateWindow(HWND window) { return win32::IsLiveWindow(window); }

// The order matters: the procedure gets WM_DESTROY by direct call while the window is still live,
// then the system's window closes, and only then is the record marked destroyed. The record itself
// is not freed here.
BOOL DestroyWindow(HWND window) {
  if (!win32::IsLiveWindow(window)) return FALSE;
  window->windowProc(window, WM_DESTROY, 0, 0);
  if (!win32::State().headless) win32::CloseSystemWindow(*window);
  window->visible = false;
  window->destroyed = true;
  return TRUE;
}

int GetSystemMetrics(int index) {
  win32::LayerState& state = win32::State();
  int width = state.testScreenWidth;
  int height = state.testScreenHeight;
  // Headless, the test sizes set above stand; otherwise the desktop's size overwrites both.
  if (!state.headless) win32::DesktopSize(&width, &height);
  if (index == SM_CXSCREEN) return width;
  if (index == SM_CYSCREEN) return height;
  return 0;
}

HICON LoadIconA(HINSTANCE /*instance*/, LPCSTR name) {
  return name == IDI_APPLICATION ? &applicationIcon : nullptr;
}
HCURSOR LoadCursorA(HINSTANCE /*instance*/, LPCSTR name) {
  return name == IDC_ARROW ? &arrowCursor : nullptr;
}
HGDIOBJ GetStockObject(int object) { return object == BLACK_BRUSH ? &blackBrush : nullptr; }

// The system is told the sign of the counter, not the call's argument: a show that moves it from
// -2 to -1 still hides the pointer.
int ShowCursor(BOOL show) {
  win32::LayerState& state = win32::State();
  state.cursorCounter += show ? 1 : -1;
  if (!state.headless) win32::ShowSystemCursor(state.cursorCounter >= 0);
  return state.cursorCounter;
}

namespace win32 {

// Liveness is checked first, so the SDL pointer left in a destroyed window's record is not handed
// out. Null also comes back for a live window created headless.
SDL_Window* SdlWindowOf(HWND window) { return IsLiveWindow(window) ? window->sdlWindow : nullptr; }

}  // namespace win32
