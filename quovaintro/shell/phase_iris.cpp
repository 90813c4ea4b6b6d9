// IrisPhase: a circle about the screen's centre, its radius growing 5 pixels a tick,
// through which the cubes show; outside it the wobble picture at screen size covers them.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "display/scale.h"
#include "quovaintro/render3d/triangle_fill.h"
#include "quovaintro/shell/locked_pixels.h"
#include "quovaintro/shell/phase_table.h"
#include "quovaintro/shell/phases.h"
#include "quovaintro/shell/program_state.h"

namespace {

constexpr std::int32_t Width = render3d::ScreenColumns;
constexpr std::int32_t Height = render3d::ScreenRows;
constexpr std::int32_t CentreX = 400;
constexpr std::int32_t CentreY = 300;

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

// The wobble picture at screen size on every pixel outside the circle, in passes that each
// make all rows taking the same wobble row, which costs less than making them one by one:
// the runs of rows the circle misses whole, and on the rows it cuts, the columns that any
// of those rows has outside. That covers a few pixels inside the circle too, which the
// cubes then draw over.
void FillOutside(const render3d::ScreenWindow& inside) {
  const LockedPixels wobble = LockPixels(WobbleSurf);
  Gfx->Lock(Gfx->BackBuffer);
  const display::PixelRect from{wobble.bits, wobble.pitch, 0, 0, WobbleSurf->width, WobbleSurf->height};
  const display::PixelRect to{Gfx->BackBits, Gfx->BackPitch, 0, 0, Width, Height};
  // Row y's outside columns are [0, Left(y)) and [Right(y), Width); the circle's window is
  // empty on the rows it misses.
  const auto missed = [&](std::int32_t y) { return inside.first[y] >= inside.end[y]; };
  const auto left = [&](std::int32_t y) { return missed(y) ? CentreX : inside.first[y]; };
  const auto right = [&](std::int32_t y) { return missed(y) ? CentreX : inside.end[y]; };
  for (std::int32_t y = 0; y < Height;) {
    std::int32_t end = y;
    while (end < Height && missed(end)) ++end;
    if (end > y) {
      display::ScaleNearest(from, to, 0, Width, y, end);
      y = end;
      continue;
    }
    end = display::FirstTaking(display::NearestSource(y, from.height, Height) + 1, from.height, Height);
    std::int32_t widestLeft = 0;
    std::int32_t widestRight = Width;
    for (std::int32_t row = y; row < end; ++row) {
      widestLeft = std::max(widestLeft, left(row));
      widestRight = std::min(widestRight, right(row));
    }
    display::ScaleNearest(from, to, 0, widestLeft, y, end);
    display::ScaleNearest(from, to, widestRight, Width, y, end);
    y = end;
  }
  Gfx->UnLock(WobbleSurf);
  Gfx->UnLock(Gfx->BackBuffer);
}

}  // namespace

void IrisReveal(DWORD t) {
  const std::int32_t radius = 5 * (std::int32_t(t) - std::int32_t(IrisPhase.first));
  const auto radiusSquared = float(radius * radius);

  // The picture is drawn outside the circle, and the cubes, which write every pixel of
  // their window, only inside it, so nearly every pixel of the back buffer is written once.
  render3d::ScreenWindow inside;
  for (std::int32_t y = 0; y < Height; ++y) {
    const std::int32_t m = InsideHalfWidth(y - CentreY, radius, radiusSquared);
    // m may pass the screen's edges once the circle is wider than the screen.
    inside.first[y] = m < 0 ? 0 : std::max(CentreX - m, 0);
    inside.end[y] = m < 0 ? 0 : std::min(CentreX + m + 1, Width);
  }
  FillOutside(inside);
  DrawCubesWithin(inside);
}
