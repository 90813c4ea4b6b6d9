// Ticks 750-1199: the six cubes spinning in step, flat-shaded on black, drawn straight
// into the back buffer at the angle the frame before left in SpinAngle.
#include <cstdint>

#include "quovaintro/render3d/cube_pass.h"
#include "quovaintro/shell/phases.h"
#include "quovaintro/shell/program_state.h"

void DrawCubes() {
  PoseCubes(SpinAngle);
  Gfx->ClearSurf(std::uint32_t(0), Gfx->BackBuffer);
  Gfx->Lock(Gfx->BackBuffer);
  FillFacingFaces(SpanMinX, SpanMaxX, Gfx->BackBits, Gfx->BackPitch);
  Gfx->UnLock(Gfx->BackBuffer);
  SpinAngle = SpinAngleAfter(GetTickCount() - StartTime);  // unsigned: a clock wrap does no harm
}
