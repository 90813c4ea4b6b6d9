// Pacing presents to the display's refresh where the renderer does not wait for it: each
// present is held back to the next refresh interval after the one before, so that a loop
// that draws as fast as it can runs at the display's rate. A present that comes more than
// an interval late counts afresh from itself instead of hurrying to catch up.
#pragma once

#include <cstdint>

namespace display {

// The interval between refreshes in microseconds at `refreshRate` Hz; 60 Hz when the rate
// is unknown (0 or less).
std::int64_t RefreshInterval(int refreshRate);

class FramePacing {
 public:
  explicit FramePacing(std::int64_t intervalMicroseconds) : interval_(intervalMicroseconds) {}

  // The time, in microseconds on the caller's clock, at which a present that is ready at
  // `now` goes out: `now` or later.
  std::int64_t PresentTime(std::int64_t now);

 private:
  std::int64_t interval_;
  std::int64_t next_ = 0;  // the earliest time of the next present
  bool started_ = false;
};

}  // namespace display
