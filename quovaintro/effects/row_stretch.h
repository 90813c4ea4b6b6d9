// Nearest-neighbour resampling of one 400-pixel picture row into a span of a surface row.
#pragma once

#include <cstdint>

// The locked source picture, 400 pixels wide; set by the caller before the frame's rows.
extern std::uint8_t* RowSourceBits;
extern std::int32_t RowSourcePitch;

// Spreads source row `row` over destination columns left .. right - 1 of the same row of the
// surface that Gfx locked last (its SurfBits and SurfPitch). Nothing happens when right <= left.
void StretchRow(std::int32_t row, std::int32_t left, std::int32_t right);
