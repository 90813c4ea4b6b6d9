// Cutting a segment to the clip rectangle with four-bit region codes.
#pragma once

#include <cstdint>

// The clip rectangle, all bounds inclusive. Start-up sets it once.
extern std::int32_t ClipMinX;
extern std::int32_t ClipMinY;
extern std::int32_t ClipMaxX;
extern std::int32_t ClipMaxY;

// Returns 1 and the clipped end points in place when part of the segment lies in the clip
// rectangle; returns 0 and leaves the four values as they came when it misses it.
int ClipLine(std::int32_t& x1, std::int32_t& y1, std::int32_t& x2, std::int32_t& y2);

namespace effects {

struct ClipBounds {
  std::int32_t minX, minY, maxX, maxY;  // inclusive
};

// ClipLine against any rectangle; ClipLine itself uses the clip rectangle.
int ClipSegment(const ClipBounds& bounds, std::int32_t& x1, std::int32_t& y1, std::int32_t& x2,
                std::int32_t& y2);

}  // namespace effects
