// Toggling lines into locked 32-bit pixel memory.
#pragma once

#include <cstdint>

// The size in pixels of the memory DrawLine draws into. The caller sets it to the locked
// surface's width and height before drawing; DrawLine writes nothing outside it, whatever
// the clip rectangle allows. Until it is set, nothing is drawn.
extern std::int32_t LineTargetWidth;
extern std::int32_t LineTargetHeight;

// Clips the segment (ClipLine, then the target size) and walks it from (x0, y0) with
// integer error terms. Each pixel met that is 0 takes the colour; any other becomes 0.
void DrawLine(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1, std::uint8_t red,
              std::uint8_t green, std::uint8_t blue, std::uint8_t* bits, std::int32_t pitch);
