// Scan-line filling of flat-coloured triangles in screen coordinates, within a window of
// columns per row.
#pragma once

#include <cstdint>

#include "quovaintro/render3d/mesh.h"

namespace render3d {

constexpr int ScreenRows = 600;
constexpr int ScreenColumns = 800;

// The columns [first[y], end[y]) of each screen row that drawing may write; a row with
// first >= end is not drawn at all. Both bounds lie in 0 .. ScreenColumns.
struct ScreenWindow {
  std::int32_t first[ScreenRows];
  std::int32_t end[ScreenRows];
};

// Every row from column 0 to ScreenColumns.
const ScreenWindow& WholeScreen();

// A triangle made ready to be filled: its edges and the rows it fills.
struct PreparedTriangle {
  // The edge from its upper to its lower end: row yStart + k (0 <= k <= steps) meets it at
  // the truncated start x plus the truncated offset k * slope, not at the truncation of
  // the exact edge position.
  struct Edge {
    std::int64_t yStart = 0;
    std::int64_t xStart = 0;
    std::int64_t steps = -1;
    float slope = 0.0f;
  };
  Edge edges[3];
  std::int64_t firstRow = 0;  // the screen rows it fills, bounds inclusive; none when
  std::int64_t lastRow = -1;  // firstRow > lastRow
  std::uint32_t colour = 0;
};

// The face's corners (x and y of their positions) and colour made ready. A triangle with a
// corner that is not finite or lies beyond the 32-bit integer range fills no rows.
PreparedTriangle PrepareTriangle(const MeshFace& face);

// Fills the triangle's rows, each only within the window's columns, into bits and pitch:
// memory of at least 800 x 600 pixels. spanMinX and spanMaxX hold ScreenRows entries each;
// on the rows filled they are reset and then hold the smallest and largest edge x met on
// that row, the others keep theirs. Each row runs from its smallest edge x up to, not
// including, its largest; edge x values are clamped to 0..800 and rows outside 0..599 are
// skipped, so nothing is written off the 800 x 600 screen.
void FillTriangle(const PreparedTriangle& triangle, const ScreenWindow& window, std::int32_t* spanMinX,
                  std::int32_t* spanMaxX, std::uint8_t* bits, std::int32_t pitch);

}  // namespace render3d
