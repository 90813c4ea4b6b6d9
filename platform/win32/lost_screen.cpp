// Losing the X server while a program runs. Xlib's own handler for a broken connection
// prints its report and calls exit() from inside whatever call noticed it; this one ends
// the program the way every other lost resource does, with one message and status 1.
// Anything that must stop before the program's state goes (the audio device) stops in
// its own exit handler.
#include <SDL.h>
#include <dlfcn.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/win32/sdl_bridge.h"
#include "platform/win32/state.h"

struct _XDisplay;  // Xlib's Display, only passed through

namespace {

using IoErrorHandler = int (*)(_XDisplay*);

int OnLostScreen(_XDisplay* /*display*/) {
  const char* display = std::getenv("DISPLAY");
  win32::StopWithMessage(std::string("lost the connection to the screen (DISPLAY=") +
                         (display ? display : "(unset)") + ")");
}

}  // namespace

namespace win32 {

void WatchForLostScreen() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::strcmp(driver, "x11") != 0) return;
  // A write to a connection the server has closed would otherwise end the program with
  // SIGPIPE, silently, before Xlib sees the error.
  std::signal(SIGPIPE, SIG_IGN);
  // The Xlib that SDL has loaded; the handler is the library's, for every connection.
  void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (xlib == nullptr) return;
  using SetHandler = IoErrorHandler (*)(IoErrorHandler);
  if (auto setHandler = reinterpret_cast<SetHandler>(dlsym(xlib, "XSetIOErrorHandler")))
    setHandler(OnLostScreen);
  dlclose(xlib);  // SDL keeps it loaded while video runs
}

}  // namespace win32
