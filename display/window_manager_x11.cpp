// On X11, a window manager that follows the desktop conventions names a window of its own
// in the root window's _NET_SUPPORTING_WM_CHECK, and names it again in that window's same
// property; a stale name left by a manager that has gone does not.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "display/window_manager.h"

namespace display {
namespace {

// The window that `holder`'s _NET_SUPPORTING_WM_CHECK names, or None.
Window CheckWindowOf(Display* display, Window holder, Atom check) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  Window named = None;
  if (XGetWindowProperty(display, holder, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &remaining,
                         &data) == Success &&
      type == XA_WINDOW && format == 32 && count == 1) {
    named = *reinterpret_cast<Window*>(data);
  }
  if (data != nullptr) XFree(data);
  return named;
}

int IgnoreError(Display*, XErrorEvent*) { return 0; }  // a named window may be gone

}  // namespace

bool WindowManagerRuns(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  Display* display = info.info.x11.display;
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;  // no manager has ever announced itself on this server
  XSync(display, False);
  auto* previous = XSetErrorHandler(IgnoreError);
  const Window named = CheckWindowOf(display, DefaultRootWindow(display), check);
  const bool runs = named != None && CheckWindowOf(display, named, check) == named;
  XSync(display, False);
  XSetErrorHandler(previous);
  return runs;
}

}  // namespace display
