#include "display/frame_pacing.h"

namespace display {

std::int64_t RefreshInterval(int refreshRate) {
  constexpr int UnknownRate = 60;
  return 1'000'000 / (refreshRate > 0 ? refreshRate : UnknownRate);
}

std::int64_t FramePacing::PresentTime(std::int64_t now) {
  if (!started_ || now >= next_ + interval_) {
    // The first present, or one that missed a whole interval: it goes now, the rest follow it.
    started_ = true;
    next_ = now + interval_;
    return now;
  }
  const std::int64_t at = now > next_ ? now : next_;
  next_ += interval_;
  return at;
}

}  // namespace display
