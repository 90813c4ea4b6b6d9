// Scan-line filling of one flat-coloured triangle in screen coordinates.
#pragma once

#include <cstdint>

#include "quovaintro/render3d/mesh.h"

constexpr int ScreenRows = 600;

// Fills the face's corners (x and y of their positions) with its colour through PutPixel.
// spanMinX and spanMaxX hold ScreenRows entries each: the smallest and largest edge x met
// on each row, reset at the start of every fill.
// Each row runs from its smallest edge x up to, not including, its largest; edge x values
// are clamped to 0..800 and rows outside 0..599 are skipped, so nothing is written off the
// 800 x 600 screen. A triangle with a corner that is not finite or lies beyond the 32-bit
// integer range is skipped.
void FillTriangle(const MeshFace& face, std::int32_t* spanMinX, std::int32_t* spanMaxX, std::uint8_t* bits,
                  std::int32_t pitch);
