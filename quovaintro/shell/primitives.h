// The effect primitives under the names and arguments the timeline calls them by: each
// hands the program-wide state it works on (the clip rectangle, the blob table and field,
// the locked surfaces) to the plain function in effects/ that does the work.
#pragma once

#include <cstdint>

// Cuts the segment to the clip rectangle; 1 and the clipped end points, or 0 and the
// values as they came.
int ClipLine(std::int32_t& x1, std::int32_t& y1, std::int32_t& x2, std::int32_t& y2);
// Clips the segment to the clip rectangle and toggles its pixels into bits and pitch, the
// locked memory of one of the intro's surfaces; a line never leaves that surface, and
// memory that is no surface of the intro gets nothing.
void DrawLine(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1, std::uint8_t red,
              std::uint8_t green, std::uint8_t blue, std::uint8_t* bits, std::int32_t pitch);

void BuildBlobTable();
void ClearBlobField();
void StampBlob(std::int32_t x, std::int32_t y);
// Locks Gfx's back buffer, writes the blob field into it as blue and unlocks it.
void ShowBlobField();

// Stretches row `row` of the picture at RowSourceBits into columns left .. right - 1 of the
// surface that Gfx locked last.
void StretchRow(std::int32_t row, std::int32_t left, std::int32_t right);
