// Ticks 850-1199: the six cubes spinning in step, flat-shaded on black, drawn into the
// back buffer at the angle the frame before left in SpinAngle. The iris before them draws
// them the same way, only within its circle.
#include <cstdint>

#include "quovaintro/render3d/cube_pass.h"
#include "quovaintro/shell/phases.h"
#include "quovaintro/shell/program_state.h"

void DrawCubes() { DrawCubesWithin(WholeScreen()); }

void DrawCubesWithin(const ScreenWindow& window) {
  PoseCubes(SpinAngle);
  const FacingFaces faces = FindFacingFaces();
  Gfx->Lock(Gfx->BackBuffer);
  DrawFacingFaces(faces, window, SpanMinX, SpanMaxX, Gfx->BackBits, Gfx->BackPitch);
  Gfx->UnLock(Gfx->BackBuffer);
  SpinAngle = SpinAngleAfter(GetTickCount() - StartTime);  // unsigned: a clock wrap does no harm
}
