#include "quovaintro/shell/iris_scroller.h"

#include <cstdint>

#include "quovaintro/shell/surfaces.h"
#include "quovaintro/state/intro_state.h"

void IrisReveal(DWORD t) {
  Gfx->Blt(IrisSurf, WobbleSurf);
  const std::int32_t radius = 5 * static_cast<std::int32_t>(t) - 3750;
  const auto radiusSquared = static_cast<float>(radius * radius);

  Gfx->Lock(IrisSurf);
  const std::uint8_t* irisBits = Gfx->SurfBits;
  const std::int32_t irisPitch = Gfx->SurfPitch;
  Gfx->Lock(Gfx->BackBuffer);

  // Outside the circle the wobble picture covers what the cubes drew.
  std::uint32_t colour;
  for (std::int32_t y = 0; y < 600; ++y)
    for (std::int32_t x = 0; x < 800; ++x) {
      const std::int32_t distanceSquared = (x - 400) * (x - 400) + (y - 300) * (y - 300);
      if (static_cast<float>(distanceSquared) > radiusSquared) {
        const auto px = static_cast<std::uint16_t>(x), py = static_cast<std::uint16_t>(y);
        VornGFX::GetPixel32(px, py, &colour, irisBits, irisPitch);
        VornGFX::PutPixel32(px, py, colour, Gfx->BackBits, Gfx->BackPitch);
      }
    }

  Gfx->UnLock(IrisSurf);
  Gfx->UnLock(Gfx->BackBuffer);
}

void ScrollStrip(DWORD t) {
  // One strip row per tick; a pass over the 900 rows of black, picture, black repeats.
  const auto row = static_cast<LONG>((t - 1200) % 900);
  Gfx->Blt(RECT{0, 0, 800, 600}, Gfx->BackBuffer, RECT{0, row, 400, row + 300}, StripSurf);
}
