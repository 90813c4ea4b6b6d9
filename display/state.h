// The display library's own state: one struct behind one accessor.
#pragma once

#include "display/headless.h"

namespace display {

struct LibraryState {
  bool headless = false;
  FrameObserver frameObserver;
  ReleaseObserver releaseObserver;
};

LibraryState& State();

}  // namespace display
