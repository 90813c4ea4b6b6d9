// A screen-sized byte field of added blob brightness, shown as the blue channel. The
// table and the field are the caller's memory.
#pragma once

#include <cstdint>

namespace effects {

constexpr int BlobSize = 80;  // the table is BlobSize x BlobSize, centre at (40, 40)
constexpr int BlobFieldWidth = 800;
constexpr int BlobFieldHeight = 600;
constexpr std::uint8_t BlobFieldLimit = 250;  // sums saturate here
// The table is 0 outside rows and columns 23 to 57, the offsets within 17 of the centre
// (14 x 17.86 reaches 250): a stamp adds rows 23 to 57 only, from column 23 on and a whole
// number of vectors wide, since adding 0 to a field byte changes nothing.
constexpr int BlobLitFirst = 23;
constexpr int BlobLitRows = 35;
constexpr int BlobLitColumns = 48;

// Table and field are stored row by row, as the screen is, so that a stamp adds whole rows
// and the field goes to the screen in one pass: the table's entry (column c, row r) is at
// index r * BlobSize + c, the field's byte of pixel (x, y) at y * BlobFieldWidth + x.

// Fills the table of one blob's brightness.
void BuildBlobTable(std::uint8_t table[BlobSize * BlobSize]);
void ClearBlobField(std::uint8_t field[BlobFieldWidth * BlobFieldHeight]);
// Adds the table into the block whose top-left corner is (x, y), saturating at 250.
// The caller keeps the block inside the field.
void StampBlob(const std::uint8_t table[BlobSize * BlobSize],
               std::uint8_t field[BlobFieldWidth * BlobFieldHeight], std::int32_t x, std::int32_t y);
// Writes every field byte to its pixel of the 800 x 600 memory as blue, red and green 0.
void ShowBlobField(const std::uint8_t field[BlobFieldWidth * BlobFieldHeight], std::uint8_t* bits,
                   std::int32_t pitch);

}  // namespace effects
