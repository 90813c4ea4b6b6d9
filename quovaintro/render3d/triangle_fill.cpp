#include "quovaintro/render3d/triangle_fill.h"

#include <algorithm>
#include <cmath>

#include "display/pixels.h"

namespace {

constexpr std::int64_t RightLimit = 800;  // edge x values are clamped to 0..RightLimit
constexpr std::int32_t NoMinX = 799;      // a row that no edge reaches stays 799 against 0

bool FitsInt32(float v) { return std::isfinite(v) && v >= -2147483648.0f && v < 2147483648.0f; }

// Records the x values of the edge from `upper` to `lower` (upper.y <= lower.y) on its rows.
// The sample of row k is the truncated start x plus the truncated offset k * slope, not the
// truncation of the exact edge position.
void TraceEdge(const Vector3& upper, const Vector3& lower, std::int32_t* spanMinX, std::int32_t* spanMaxX) {
  const float dx = lower.x - upper.x;
  const float dy = lower.y - upper.y;
  const std::int64_t yStart = std::int32_t(upper.y);
  const std::int64_t xStart = std::int32_t(upper.x);
  const std::int64_t n = std::int64_t(dy);
  const float slope = n > 0 ? dx / dy : 0.0f;  // an edge less than a row tall has only k = 0
  // Rows above the screen are skipped, so the walk may as well begin at row 0.
  for (std::int64_t k = std::max<std::int64_t>(0, -yStart); k <= n; ++k) {
    const std::int64_t row = yStart + k;
    if (row >= ScreenRows) break;
    const std::int64_t offset = std::int64_t(float(k) * slope);
    const std::int32_t x = std::int32_t(std::clamp<std::int64_t>(xStart + offset, 0, RightLimit));
    spanMinX[row] = std::min(spanMinX[row], x);
    spanMaxX[row] = std::max(spanMaxX[row], x);
  }
}

}  // namespace

void FillTriangle(const MeshFace& face, std::int32_t* spanMinX, std::int32_t* spanMaxX, std::uint8_t* bits,
                  std::int32_t pitch) {
  const Vector3& p0 = face.corners[0]->position;
  const Vector3& p1 = face.corners[1]->position;
  const Vector3& p2 = face.corners[2]->position;
  for (const Vector3* p : {&p0, &p1, &p2}) {
    if (!FitsInt32(p->x) || !FitsInt32(p->y)) return;
  }

  const float tallest = std::max({std::fabs(p0.y - p1.y), std::fabs(p0.y - p2.y), std::fabs(p1.y - p2.y)});
  const std::int64_t height = std::int64_t(tallest);

  std::fill_n(spanMinX, ScreenRows, NoMinX);
  std::fill_n(spanMaxX, ScreenRows, 0);

  const Vector3* corners[3] = {&p0, &p1, &p2};
  for (int i = 0; i < 3; ++i) {
    const Vector3& a = *corners[i];
    const Vector3& b = *corners[(i + 1) % 3];
    if (a.y > b.y) {
      TraceEdge(b, a, spanMinX, spanMaxX);
    } else {
      TraceEdge(a, b, spanMinX, spanMaxX);
    }
  }

  const std::int64_t top = std::int32_t(std::min({p0.y, p1.y, p2.y}));
  const std::int64_t bottom = std::min<std::int64_t>(top + height, ScreenRows - 1);
  const std::uint32_t colour = display::Pack(face.colour[0], face.colour[1], face.colour[2]);
  for (std::int64_t row = std::max<std::int64_t>(top, 0); row <= bottom; ++row) {
    // Span ends lie in 0 .. 800: a row's pixels in one fill.
    if (spanMinX[row] >= spanMaxX[row]) continue;
    auto* pixels = reinterpret_cast<std::uint32_t*>(bits + row * pitch);
    std::fill(pixels + spanMinX[row], pixels + spanMaxX[row], colour);
  }
}
