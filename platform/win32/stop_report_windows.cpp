#include "platform/win32/stop_report.h"

#include <SDL.h>

#include <cstdio>

#include "platform/win32/sdl_bridge.h"
#include "platform/win32/state.h"

namespace win32 {

void ReportStop(const char* program, const std::string& message) {
  const std::string line = std::string(program) + ": " + message;
  std::fprintf(stderr, "%s\n", line.c_str());
  if (State().headless) return;
  // Owned by the program's window, if it has one, so that the box shows above it.
  HWND window = LastLiveWindow();
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, program, line.c_str(),
                           window ? SdlWindowOf(window) : nullptr);
}

}  // namespace win32
