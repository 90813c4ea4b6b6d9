// Elsewhere than X11 the desktop itself places full-screen windows.
#include "display/window_manager.h"

namespace display {

bool WindowManagerRuns(SDL_Window*) { return true; }

}  // namespace display
