// Whether anything on the desktop acts on a window's requests to go full screen.
#pragma once

struct SDL_Window;

namespace display {

// False only where it is known that nothing will: on an X server with no window manager
// running. SDL then waits a tenth of a second for a change that never comes.
bool WindowManagerRuns(SDL_Window* window);

}  // namespace display
