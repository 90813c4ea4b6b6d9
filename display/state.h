// The display library's own state: one struct behind one accessor.
#pragma once

#include "display/headless.h"

namespace display {

struct LayerState {
  bool headless = false;
  FrameObserver frameObserver;
  ReleaseObserver releaseObserver;
};

LayerState& State();

}  // namespace display
