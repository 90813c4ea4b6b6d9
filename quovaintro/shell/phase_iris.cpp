// Ticks 750-849: a circle about the screen's centre, its radius growing 5 pixels a tick,
// through which the cubes show; outside it the wobble picture at screen size covers them.
#include <cstdint>

#include "quovaintro/shell/locked_pixels.h"
#include "quovaintro/shell/phases.h"
#include "quovaintro/shell/program_state.h"

void IrisReveal(DWORD t) {
  Gfx->Blt(IrisSurf, WobbleSurf);
  const std::int32_t radius = 5 * std::int32_t(t) - 3750;
  const auto radiusSquared = float(radius * radius);

  const LockedPixels iris = LockPixels(IrisSurf);
  Gfx->Lock(Gfx->BackBuffer);

  std::uint32_t colour;
  for (std::int32_t y = 0; y < 600; ++y) {
    for (std::int32_t x = 0; x < 800; ++x) {
      const std::int32_t distanceSquared = (x - 400) * (x - 400) + (y - 300) * (y - 300);
      if (float(distanceSquared) > radiusSquared) {
        const auto px = std::uint16_t(x), py = std::uint16_t(y);
        VornGFX::GetPixel32(px, py, &colour, iris.bits, iris.pitch);
        VornGFX::PutPixel32(px, py, colour, Gfx->BackBits, Gfx->BackPitch);
      }
    }
  }

  Gfx->UnLock(IrisSurf);
  Gfx->UnLock(Gfx->BackBuffer);
}
