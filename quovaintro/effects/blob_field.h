// A screen-sized byte field of added blob brightness, shown as the blue channel.
#pragma once

#include <cstdint>

constexpr int BlobSize = 80;  // the table is BlobSize x BlobSize, centre at (40, 40)
constexpr int BlobFieldWidth = 800;
constexpr int BlobFieldHeight = 600;
constexpr std::uint8_t BlobFieldLimit = 250;  // sums saturate here

// Brightness of one blob: entry (column c, row r) at index c * BlobSize + r.
extern std::uint8_t BlobTable[BlobSize * BlobSize];
// One byte per screen pixel, column by column: pixel (x, y) at index x * BlobFieldHeight + y.
extern std::uint8_t BlobField[BlobFieldWidth * BlobFieldHeight];

void BuildBlobTable();
void ClearBlobField();
// Adds the table into the block whose top-left corner is (x, y), saturating at 250.
// The caller keeps the block inside the field.
void StampBlob(std::int32_t x, std::int32_t y);
// Locks Gfx's back buffer, writes every field byte to its pixel as blue (red and green 0),
// and unlocks it.
void ShowBlobField();
