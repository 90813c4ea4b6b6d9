// Toggling lines into 32-bit pixel memory.
#pragma once

#include <cstdint>

#include "quovaintro/effects/line_clip.h"

namespace effects {

// Clips the segment to `clip`, then to the width x height pixels of the memory, and walks
// it from (x0, y0) with integer error terms: each pixel met that is 0 takes the colour, any
// other becomes 0. Nothing is written outside the memory, whatever `clip` allows.
void DrawLine(const ClipBounds& clip, std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1,
              std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t* bits, std::int32_t pitch,
              std::int32_t width, std::int32_t height);

}  // namespace effects
