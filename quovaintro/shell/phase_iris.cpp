// Ticks 750-849: a circle about the screen's centre, its radius growing 5 pixels a tick,
// through which the cubes show; outside it the wobble picture at screen size covers them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "display/scale.h"
#include "quovaintro/render3d/triangle_fill.h"
#include "quovaintro/shell/locked_pixels.h"
#include "quovaintro/shell/phases.h"
#include "quovaintro/shell/program_state.h"

namespace {

using Pixel = std::uint32_t;

constexpr std::int32_t Width = ScreenColumns;
constexpr std::int32_t Height = ScreenRows;
constexpr std::int32_t CentreX = 400;
constexpr std::int32_t CentreY = 300;
constexpr int WobbleWidth = 300;  // WobbleSurf's; 8 screen columns take 3 of its columns
static_assert(8 * WobbleWidth == 3 * Width);

// A pixel is outside the circle when float(distance squared) > radius squared.
bool Outside(std::int32_t dx, std::int32_t dy, float radiusSquared) {
  const std::int32_t distanceSquared = dx * dx + dy * dy;
  return float(distanceSquared) > radiusSquared;
}

// The largest m for which the pixel m columns from the centre column lies inside the
// circle, or -1 when even the centre column does not. float of a distance never falls as
// the distance grows, so the inside columns of a row are one run about the centre; the
// search starts at the exact root and takes the same comparison as the pixel test.
std::int32_t InsideHalfWidth(std::int32_t dy, std::int32_t radius, float radiusSquared) {
  if (Outside(0, dy, radiusSquared)) return -1;
  const double rest = double(radius) * radius - double(dy) * dy;
  auto m = std::int32_t(rest > 0 ? std::sqrt(rest) : 0);
  while (m < CentreX && !Outside(m + 1, dy, radiusSquared)) ++m;
  while (m > 0 && Outside(m, dy, radiusSquared)) --m;
  return m;
}

// Screen columns [first, end) of a row of the wobble picture at screen size, as
// display::ScaleNearest makes them: column x takes wobble column (2x + 1) * 300 / 1600, so
// the 8 columns from 8q take wobble columns 3q, 3q, 3q, 3q+1, 3q+1, 3q+2, 3q+2, 3q+2.
void EnlargeColumns(const Pixel* wobble, Pixel* row, int first, int end) {
  using Quad = std::uint32_t __attribute__((vector_size(16)));
  int x = first;
  for (; x < end && x % 8 != 0; ++x) row[x] = wobble[display::NearestSource(x, WobbleWidth, Width)];
  // Each block loads 4 wobble columns, so the last block, whose fourth lies past the row,
  // goes pixel by pixel.
  for (; x + 8 <= end && 3 * (x / 8) + 4 <= WobbleWidth; x += 8) {
    Quad three;
    std::memcpy(&three, wobble + 3 * (x / 8), sizeof three);
    const Quad low = __builtin_shufflevector(three, three, 0, 0, 0, 1);
    const Quad high = __builtin_shufflevector(three, three, 1, 2, 2, 2);
    std::memcpy(row + x, &low, sizeof low);
    std::memcpy(row + x + 4, &high, sizeof high);
  }
  for (; x < end; ++x) row[x] = wobble[display::NearestSource(x, WobbleWidth, Width)];
}

// The wobble picture at screen size on screen row y's columns outside [first, end).
void FillOutside(const LockedPixels& wobble, std::int32_t y, std::int32_t first, std::int32_t end) {
  const int sourceRow = display::NearestSource(y, WobbleSurf->height, Height);
  const auto* from = reinterpret_cast<const Pixel*>(wobble.bits + std::intptr_t(sourceRow) * wobble.pitch);
  auto* row = reinterpret_cast<Pixel*>(Gfx->BackBits + std::intptr_t(y) * Gfx->BackPitch);
  if (first >= end) {
    EnlargeColumns(from, row, 0, Width);
  } else {
    EnlargeColumns(from, row, 0, first);
    EnlargeColumns(from, row, end, Width);
  }
}

}  // namespace

void IrisReveal(DWORD t) {
  const std::int32_t radius = 5 * std::int32_t(t) - 3750;
  const auto radiusSquared = float(radius * radius);

  // The cubes are drawn only inside the circle and the picture only outside it, so each
  // pixel of the back buffer is written once.
  ScreenWindow inside;
  for (std::int32_t y = 0; y < Height; ++y) {
    const std::int32_t m = InsideHalfWidth(y - CentreY, radius, radiusSquared);
    // m may pass the screen's edges once the circle is wider than the screen.
    inside.first[y] = m < 0 ? 0 : std::max(CentreX - m, 0);
    inside.end[y] = m < 0 ? 0 : std::min(CentreX + m + 1, Width);
  }
  DrawCubesWithin(inside);

  const LockedPixels wobble = LockPixels(WobbleSurf);
  Gfx->Lock(Gfx->BackBuffer);
  for (std::int32_t y = 0; y < Height; ++y) FillOutside(wobble, y, inside.first[y], inside.end[y]);
  Gfx->UnLock(WobbleSurf);
  Gfx->UnLock(Gfx->BackBuffer);
}
