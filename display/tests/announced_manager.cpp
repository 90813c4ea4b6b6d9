/*
 * Plays a window manager by setting _NET_SUPPORTING_WM_CHECK on the root window. Construction
 * clears that property, Announce points it at a window made on demand, and Vanish destroys the
 * window but leaves the root still naming it.
 */
#include "display/tests/announced_manager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <stdexcept>

namespace test {
namespace {

Display* Server(void* display) { return static_cast<Display*>(display); }

Atom CheckAtom(Display* display) { return XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False); }

void Name(Display* display, Window on, Window named) {
  // Format 32 data is read as C longs, which a Window is, so its address can be passed directly.
  XChangeProperty(display, on, CheckAtom(display), XA_WINDOW, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&named), 1);
}

}  // namespace

AnnouncedManager::AnnouncedManager() : display_(XOpenDisplay(nullptr)) {
  if (display_ == nullptr) throw std::runtime_error("cannot open the X server DISPLAY names");
  XDeleteProperty(Server(display_), DefaultRootWindow(Server(display_)), CheckAtom(Server(display_)));
  XSync(Server(display_), False);
}

AnnouncedManager::~AnnouncedManager() {
  Display* display = Server(display_);
  if (window_ != 0) XDestroyWindow(display, window_);
  XDeleteProperty(display, DefaultRootWindow(display), CheckAtom(display));
  XCloseDisplay(display);
}

void AnnouncedManager::Announce(bool namesItself) {
  Display* display = Server(display_);
  const Window root = DefaultRootWindow(display);
  if (window_ == 0) window_ = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
  Name(display, root, window_);
  // A later call with false leaves an earlier self-naming in place.
  if (namesItself) Name(display, window_, window_);
  // Waits until the server has handled the requests, so other connections see them.
  XSync(display, False);
}

void AnnouncedManager::Vanish() {
  XDestroyWindow(Server(display_), window_);
  window_ = 0;
  XSync(Server(display_), False);
}

}  // namespace test
