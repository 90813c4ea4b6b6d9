// Ticks 750-849: a circle about the screen's centre, its radius growing 5 pixels a tick,
// through which the cubes show; outside it the wobble picture at screen size covers them.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "display/scale.h"
#include "quovaintro/shell/locked_pixels.h"
#include "quovaintro/shell/phases.h"
#include "quovaintro/shell/program_state.h"

namespace {

constexpr std::int32_t Width = 800;
constexpr std::int32_t Height = 600;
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

void CopyColumns(const std::uint8_t* from, std::uint8_t* to, std::int32_t first, std::int32_t end) {
  if (end > first) std::memcpy(to + 4 * first, from + 4 * first, std::size_t(end - first) * 4);
}

}  // namespace

void IrisReveal(DWORD t) {
  const std::int32_t radius = 5 * std::int32_t(t) - 3750;
  const auto radiusSquared = float(radius * radius);

  // Blt(IrisSurf, WobbleSurf) a row at a time, each row's part outside the circle copied
  // to the back buffer while it is still in the cache.
  const LockedPixels wobble = LockPixels(WobbleSurf);
  const LockedPixels iris = LockPixels(IrisSurf);
  Gfx->Lock(Gfx->BackBuffer);
  const display::PixelRect from{wobble.bits, wobble.pitch, 0, 0, WobbleSurf->width, WobbleSurf->height};
  const display::PixelRect to{iris.bits, iris.pitch, 0, 0, Width, Height};
  for (std::int32_t y = 0; y < Height; ++y) {
    display::ScaleNearest(from, to, 0, Width, y, y + 1);
    const std::uint8_t* row = iris.bits + std::intptr_t(y) * iris.pitch;
    std::uint8_t* back = Gfx->BackBits + std::intptr_t(y) * Gfx->BackPitch;
    const std::int32_t m = InsideHalfWidth(y - CentreY, radius, radiusSquared);
    if (m < 0) {
      CopyColumns(row, back, 0, Width);
    } else {
      CopyColumns(row, back, 0, CentreX - m);
      CopyColumns(row, back, CentreX + m + 1, Width);
    }
  }
  Gfx->UnLock(WobbleSurf);
  Gfx->UnLock(IrisSurf);
  Gfx->UnLock(Gfx->BackBuffer);
}
