/*
 * Holds the library's one LayerState, built on the first call to State(); the setters replace its
 * observers, and headless is only ever turned on.
 */
#include "display/state.h"

namespace display {

LayerState& State() {
  static LayerState state;
  return state;
}

void EnableHeadless(FrameObserver observer) {
  State().headless = true;
  State().frameObserver = std::move(observer);
}

bool IsHeadless() { return State().headless; }

void SetReleaseObserver(ReleaseObserver observer) { State().releaseObserver = std::move(observer); }

}  // namespace display
