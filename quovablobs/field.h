// The metaball field as plain arithmetic over a 320 x 240 grid: blob i sits at
// x = 10 + 32 i, y = 120 + 100 sin(0.1 i t); a pixel's value is the sum over the blobs of
// FieldGain / ((yi - y)^2 + (xi - x)^2 + 1), each quotient truncated before it is added,
// clamped at 255.
#pragma once

#include <cstdint>

constexpr int BlobCount = 10;
constexpr int FieldWidth = 320;
constexpr int FieldHeight = 240;

constexpr int BlobX(int blob) { return 10 + 32 * blob; }

// The centres' rows at animation time `frame`.
void BlobRows(std::int32_t frame, int rows[BlobCount]);

// One row of field values, 0 to 255, for the blob rows of one frame.
void FieldRow(int y, const int rows[BlobCount], std::uint8_t values[FieldWidth]);
