// WobblePhase and IrisPhase: glim1 squeezed row by row into WobbleSurf between margins that wave to
// sines of their own; WobbleSurf is never cleared, so the margins keep trails of earlier
// frames. In WobblePhase it fills the screen; under the iris only the iris shows it.
#include <cmath>
#include <cstdint>

#include "quovaintro/shell/locked_pixels.h"
#include "quovaintro/shell/phase_table.h"
#include "quovaintro/shell/phases.h"
#include "quovaintro/shell/primitives.h"
#include "quovaintro/shell/program_state.h"

void WobbleGlim1(DWORD t) {
  const LockedPixels source = LockPixels(Glim1Surf);
  RowSourceBits = source.bits;
  RowSourcePitch = source.pitch;
  Gfx->Lock(WobbleSurf);  // StretchRow writes through the surface bits this publishes

  const double T = double(t - WobblePhase.first);
  const double a1 = 0.08 + 0.079 * std::sin(0.0545 * T);
  const double p1 = 0.19 * T;
  const double a2 = 0.03 + 0.026 * std::sin(0.04 * T);
  const double p2 = 0.1 * T;
  for (std::int32_t j = 0; j < 300; ++j) {
    const auto left = std::int32_t(30 * (std::sin(j * a2 * 0.3 + p2) + 1));
    const auto right = std::int32_t(30 * std::sin(j * a1 * 0.3 + p1) + 270);
    StretchRow(j, left, right);
  }

  Gfx->UnLock(Glim1Surf);
  Gfx->UnLock(WobbleSurf);
  if (t <= WobblePhase.last) Gfx->Blt(Gfx->BackBuffer, WobbleSurf);
}
