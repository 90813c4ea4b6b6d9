// A screen-sized byte field of added blob brightness, shown as the blue channel. The
// table and the field are the caller's memory.
#pragma once

#include <cstdint>

namespace effects {

constexpr int BlobSize = 80;  // the table is BlobSize x BlobSize, centre at (40, 40)
constexpr int BlobFieldWidth = 800;
constexpr int BlobFieldHeight = 600;
constexpr std::uint8_t BlobFieldLimit = 250;  // sums saturate here

// Fills the table of one blob's brightness: entry (column c, row r) at index c * BlobSize + r.
void BuildBlobTable(std::uint8_t table[BlobSize * BlobSize]);
// The field holds one byte per screen pixel, column by column: pixel (x, y) at index
// x * BlobFieldHeight + y.
void ClearBlobField(std::uint8_t field[BlobFieldWidth * BlobFieldHeight]);
// Adds the table into the block whose top-left corner is (x, y), saturating at 250.
// The caller keeps the block inside the field.
void StampBlob(const std::uint8_t table[BlobSize * BlobSize],
               std::uint8_t field[BlobFieldWidth * BlobFieldHeight], std::int32_t x, std::int32_t y);
// Writes every field byte to its pixel of the 800 x 600 memory as blue, red and green 0.
void ShowBlobField(const std::uint8_t field[BlobFieldWidth * BlobFieldHeight], std::uint8_t* bits,
                   std::int32_t pitch);

}  // namespace effects
