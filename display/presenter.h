// What the display asks of the screen below it: the program's window through SDL on the
// desktop, the page's canvas in a browser. One implementation is linked; the display makes
// none when headless. Each keeps what it needs in its own Backend, defined beside its code.
#pragma once

#include <memory>

#include "display/VornGFX.h"

struct VornGFX::Presenter {
  // Takes the window that the program created last, shown full screen or as a window of
  // the frame's size; stops the program with a message when it cannot present into it.
  Presenter(int width, int height, bool fullScreen);
  ~Presenter();
  Presenter(const Presenter&) = delete;
  Presenter& operator=(const Presenter&) = delete;

  // Shows the frame, scaled to the screen as the settings say.
  void Present(const IDirectDrawSurface7& frame);

  struct Backend;
  std::unique_ptr<Backend> backend;
};
