// The window system in a browser: the page's canvas is the window, its keyboard the input,
// performance.now() the clock. The page's script (web/page.js) does the browser's side.
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>

#include "platform/win32/sdl_bridge.h"
#include "platform/win32/window_system.h"

namespace {

// Hands the page back to the browser until it draws its next frame.
EM_ASYNC_JS(void, WaitForNextFrame, (), { await Module.page.nextFrame(); });

// The oldest key event the page has seen and not yet handed over, as
// virtualKey | down << 16 | repeat << 17, or -1 when there is none.
EM_JS(int, TakeKeyEvent, (), { return Module.page.takeKey(); });

}  // namespace

namespace win32 {

void StopWithMessage(const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", emscripten_run_script_string("Module.page.name"), message.c_str());
  EM_ASM({ Module.page.stop(UTF8ToString($0)); }, message.c_str());
  emscripten_force_exit(1);
}

void OpenSystemWindow(Win32Window& window) {
  EM_ASM({ Module.page.openWindow(UTF8ToString($0)); }, window.title.c_str());
}

void ShowSystemWindow(Win32Window& /*window*/) {
  EM_ASM({ Module.page.showWindow(true); });
}

void CloseSystemWindow(Win32Window& /*window*/) {
  EM_ASM({ Module.page.showWindow(false); });
}

void DesktopSize(int* width, int* height) {
  *width = EM_ASM_INT({ return screen.width; });
  *height = EM_ASM_INT({ return screen.height; });
}

void ShowSystemCursor(bool visible) {
  EM_ASM({ Module.page.showCursor($0); }, visible);
}

void TakeSystemEvents() {
  WaitForNextFrame();
  for (int key; (key = TakeKeyEvent()) >= 0;) {
    HWND window = LastLiveWindow();
    if (window == nullptr) continue;  // no window, nobody to tell
    State().queue.push_back(
        KeyMessage(window, WPARAM(key & 0xFFFF), (key >> 16 & 1) != 0, (key >> 17 & 1) != 0));
  }
}

DWORD SystemTicks() { return DWORD(emscripten_get_now()); }

}  // namespace win32
