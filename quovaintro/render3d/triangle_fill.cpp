/*
 * Turns a mesh face into three edges and a row range, then fills it row by row. PrepareTriangle
 * does the work that depends on the face alone. FillTriangle resets the span arrays on the
 * triangle's rows, lets TraceEdge widen each row's smallest and largest x with all three edges,
 * and hands the spans to one of two row fillers. The span arrays belong to the caller and carry
 * the result from one step to the next.
 */
#include "quovaintro/render3d/triangle_fill.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "display/instruction_sets.h"
#include "display/pixels.h"
#include "quovaintro/render3d/span_fill.h"
#include "quovaintro/render3d/triangle_fill_avx2.h"

namespace render3d {

namespace {

constexpr std::int64_t RightLimit = ScreenColumns;  // edge x values are clamped to 0..RightLimit
constexpr std::int32_t NoMinX = 799;                // a row that no edge reaches stays 799 against 0

// Both bounds are exact as floats, and 2^31 itself is excluded because it does not fit; a cast
// from beyond them would be undefined.
bool FitsInt32(float v) { return std::isfinite(v) && v >= -2147483648.0f && v < 2147483648.0f; }

PreparedTriangle::Edge EdgeBetween(const Vector3& upper, const Vector3& lower) {
  const float dx = lower.x - upper.x;
  const float dy = lower.y - upper.y;
  PreparedTriangle::Edge edge;
  edge.yStart = std::int32_t(upper.y);
  edge.xStart = std::int32_t(upper.x);
  // 64-bit because two corners in range can lie nearly 2^32 rows apart.
  edge.steps = std::int64_t(dy);
  edge.slope = edge.steps > 0 ? dx / dy : 0.0f;  // an edge less than a row tall has only k = 0
  return edge;
}

// x values of rows [first, last] of an edge, in integers of type Int: k = row - yStart.
template <typename Int>
void TraceRows(Int yStart, Int xStart, float slope, Int first, Int last, std::int32_t* __restrict spanMinX,
               std::int32_t* __restrict spanMaxX) {
  for (Int row = first; row <= last; ++row) {
    // The offset is truncated towards zero before it is added: with slope -0.5, k = 3 gives -1.5
    // and so -1.
    const Int offset = Int(float(row - yStart) * slope);
    const auto x = std::int32_t(std::clamp<Int>(xStart + offset, 0, Int(RightLimit)));
    spanMinX[row] = std::min(spanMinX[row], x);
    spanMaxX[row] = std::max(spanMaxX[row], x);
  }
}

// Records the edge's x values on rows [firstRow, lastRow] of the screen, k = row - yStart.
void TraceEdge(const PreparedTriangle::Edge& edge, std::int64_t firstRow, std::int64_t lastRow,
               std::int32_t* spanMinX, std::int32_t* spanMaxX) {
  const std::int64_t first = std::max(firstRow, edge.yStart);
  const std::int64_t last = std::min(lastRow, edge.yStart + edge.steps);
  if (first > last) return;
  // When k, the offsets and their sums all stay well inside 32 bits, 32-bit arithmetic gives
  // the same x values and the loop runs on whole vectors.
  const std::int64_t lastK = last - edge.yStart;
  // yStart needs no upper bound, since it is at most last here. The sum of xStart and offset stays
  // below 2^30 + 10^9, about 2.07e9, under the 32-bit limit of about 2.147e9.
  if (edge.yStart > -(std::int64_t(1) << 30) && std::llabs(edge.xStart) < (std::int64_t(1) << 30) &&
      std::fabs(edge.slope) * float(lastK) < 1e9f) {
    TraceRows<std::int32_t>(std::int32_t(edge.yStart), std::int32_t(edge.xStart), edge.slope,
                            std::int32_t(first), std::int32_t(last), spanMinX, spanMaxX);
  } else {
    TraceRows<std::int64_t>(edge.yStart, edge.xStart, edge.slope, first, last, spanMinX, spanMaxX);
  }
}

ScreenWindow MakeWholeScreen() {
  ScreenWindow window;
  std::fill(std::begin(window.first), std::end(window.first), 0);
  std::fill(std::begin(window.end), std::end(window.end), ScreenColumns);
  return window;
}

}  // namespace

const ScreenWindow& WholeScreen() {
  static const ScreenWindow whole = MakeWholeScreen();
  return whole;
}

PreparedTriangle PrepareTriangle(const MeshFace& face) {
  PreparedTriangle triangle;
  const Vector3* corners[3] = {&face.corners[0]->position, &face.corners[1]->position,
                               &face.corners[2]->position};
  for (const Vector3* p : corners) {
    // The default triangle has lastRow = -1, so FillTriangle returns at once; the check must come
    // before the casts below.
    if (!FitsInt32(p->x) || !FitsInt32(p->y)) return triangle;
  }
  const Vector3& p0 = *corners[0];
  const Vector3& p1 = *corners[1];
  const Vector3& p2 = *corners[2];

  for (int i = 0; i < 3; ++i) {
    const Vector3& a = *corners[i];
    const Vector3& b = *corners[(i + 1) % 3];
    // The upper corner goes first, so dy and steps are never negative.
    triangle.edges[i] = a.y > b.y ? EdgeBetween(b, a) : EdgeBetween(a, b);
  }

  const float tallest = std::max({std::fabs(p0.y - p1.y), std::fabs(p0.y - p2.y), std::fabs(p1.y - p2.y)});
  const std::int64_t top = std::int32_t(std::min({p0.y, p1.y, p2.y}));
  triangle.firstRow = std::max<std::int64_t>(top, 0);
  // Corners at y 10.7 and 13.2 give top 10 and height 2.5, so rows 10 to 12; a triangle whose top
  // is below row 599 gets an empty range.
  triangle.lastRow = std::min<std::int64_t>(top + std::int64_t(tallest), ScreenRows - 1);
  triangle.colour = display::Pack(face.colour[0], face.colour[1], face.colour[2]);
  return triangle;
}

void FillTriangle(const PreparedTriangle& triangle, const ScreenWindow& window, std::int32_t* spanMinX,
                  std::int32_t* spanMaxX, std::uint8_t* bits, std::int32_t pitch) {
  const std::int64_t first = triangle.firstRow;
  const std::int64_t last = triangle.lastRow;
  if (first > last) return;

  std::fill(spanMinX + first, spanMinX + last + 1, NoMinX);
  std::fill(spanMaxX + first, spanMaxX + last + 1, 0);
  for (const PreparedTriangle::Edge& edge : triangle.edges) TraceEdge(edge, first, last, spanMinX, spanMaxX);
  // With HasAvx2Files false the call is discarded at compile time, so FillRowsAvx2 need not exist
  // to link.
  if constexpr (display::HasAvx2Files) {
    if (display::RunsAvx2())
      return FillRowsAvx2(first, last, window, spanMinX, spanMaxX, triangle.colour, bits, pitch);
  }
  FillRows(first, last, window, spanMinX, spanMaxX, triangle.colour, bits, pitch);
}

}  // namespace render3d
