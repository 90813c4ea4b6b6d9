#include "quovaintro/shell/timeline.h"

#include "quovaintro/shell/phases.h"
#include "quovaintro/shell/program_state.h"

namespace {

DWORD TickNow() {
  const DWORD elapsed = GetTickCount() - StartTime;  // unsigned: a clock wrap does no harm
  return DWORD(double(elapsed) * 0.02);
}

// Every phase writes each pixel of the back buffer, and the cubes clear it themselves, so
// only the black gap between the blobs and the pulse needs the frame's clear: elsewhere it
// would be a whole screen of stores that the phase overwrites.
bool NeedsClear(DWORD t) { return t == 455 || t == 456; }

}  // namespace

void RenderFrame() {
  Tick = TickNow();
  const DWORD t = Tick;
  if (NeedsClear(t)) Gfx->ClearSurf(0, 0, 0, Gfx->BackBuffer);

  if (t <= 200) {
    WipeInvite(t);
  } else if (t <= 249) {
    FadeInvite(t);
  } else if (t <= 350) {
    DrawLineFan(t);
  }

  if (t >= 351 && t <= 454) DrawBlobs(t);

  if (t == 456) {  // cleared above already: a second clear would write the same black
    Gfx->Flip();
    return;
  }

  if (t >= 457 && t <= 571) PulseGlims(t);
  if (t >= 572 && t <= 849) WobbleGlim1(t);
  // From 750 to 849 the iris draws the cubes itself, inside its circle only.
  if (t >= 750 && t <= 849) IrisReveal(t);
  if (t >= 850 && t <= 1199) DrawCubes();
  if (t >= 1200) ScrollStrip(t);

  Gfx->Flip();
}
