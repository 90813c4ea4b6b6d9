// CubesPhase: the six cubes spinning in step, flat-shaded on black, drawn into the
// back buffer at the angle the frame before left in SpinAngle. The iris before them draws
// them the same way, only within its circle.
#include <cstdint>

#include "quovaintro/render3d/cube_pass.h"
#include "quovaintro/shell/phases.h"
#include "quovaintro/shell/program_state.h"

void DrawCubes() { DrawCubesWithin(render3d::WholeScreen()); }

void DrawCubesWithin(const render3d::ScreenWindow& window) {
  render3d::PoseCubes(SpinAngle);
  const render3d::FacingFaces faces = render3d::FindFacingFaces();
  Gfx->Lock(Gfx->BackBuffer);
  render3d::DrawFacingFaces(faces, window, SpanMinX, SpanMaxX, Gfx->BackBits, Gfx->BackPitch);
  Gfx->UnLock(Gfx->BackBuffer);
  SpinAngle = render3d::SpinAngleAfter(GetTickCount() - StartTime);  // unsigned: a clock wrap does no harm
}
