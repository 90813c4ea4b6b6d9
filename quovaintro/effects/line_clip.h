// Cutting a segment to a rectangle with four-bit region codes.
#pragma once

#include <cstdint>

namespace effects {

struct ClipBounds {
  std::int32_t minX, minY, maxX, maxY;  // inclusive
};

// Returns 1 and the clipped end points in place when part of the segment lies in the
// rectangle; returns 0 and leaves the four values as they came when it misses it. Each
// crossing is worked out from the incoming end points, with integer quotients truncated
// toward zero and negative results raised by one half.
int ClipSegment(const ClipBounds& bounds, std::int32_t& x1, std::int32_t& y1, std::int32_t& x2,
                std::int32_t& y2);

}  // namespace effects
