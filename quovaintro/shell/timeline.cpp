#include "quovaintro/shell/timeline.h"

#include "quovaintro/render3d/cube_pass.h"
#include "quovaintro/shell/iris_scroller.h"
#include "quovaintro/shell/transitions.h"
#include "quovaintro/state/intro_state.h"

DWORD Tick = 0;

namespace {

DWORD TickNow() {
  const DWORD elapsed = GetTickCount() - StartTime;  // unsigned: a clock wrap does no harm
  return static_cast<DWORD>(static_cast<double>(elapsed) * 0.02);
}

}  // namespace

void RenderFrame() {
  Tick = TickNow();
  const DWORD t = Tick;
  Gfx->ClearSurf(0, 0, 0, Gfx->BackBuffer);

  if (t <= 200)
    WipeInvite(t);
  else if (t <= 249)
    FadeInvite(t);
  else if (t <= 350)
    DrawLineFan(t);

  if (t >= 351 && t <= 454) DrawBlobs(t);

  if (t == 456) {
    Gfx->ClearSurf(0, 0, 0, Gfx->BackBuffer);
    Gfx->Flip();
    return;
  }

  if (t >= 457 && t <= 571) PulseGlims(t);
  if (t >= 572 && t <= 849) WobbleGlim1(t);
  if (t >= 750 && t <= 1199) DrawCubes();
  if (t >= 750 && t <= 849) IrisReveal(t);
  if (t >= 1200) ScrollStrip(t);

  Gfx->Flip();
}
