#include "quovaintro/shell/timeline.h"

#include "quovaintro/shell/phase_table.h"
#include "quovaintro/shell/phases.h"
#include "quovaintro/shell/program_state.h"

namespace {

// The first three phases are one chain of ticks; the wobble goes on under the iris.
static_assert(FadePhase.first == WipePhase.last + 1 && LineFanPhase.first == FadePhase.last + 1);
static_assert(IrisPhase.first == WobblePhase.last + 1);

DWORD TickNow() {
  const DWORD elapsed = GetTickCount() - StartTime;  // unsigned: a clock wrap does no harm
  return DWORD(double(elapsed) * 0.02);
}

bool Within(DWORD t, std::uint32_t first, std::uint32_t last) { return t >= first && t <= last; }

// Every phase writes each pixel of the back buffer, and the cubes clear it themselves, so
// only the black gap between the blobs and the pulse needs the frame's clear: elsewhere it
// would be a whole screen of stores that the phase overwrites.
bool NeedsClear(DWORD t) { return Within(t, BlackGapFirst, BlackGapLast); }

}  // namespace

void RenderFrame() {
  Tick = TickNow();
  const DWORD t = Tick;
  if (NeedsClear(t)) Gfx->ClearSurf(0, 0, 0, Gfx->BackBuffer);

  if (t <= WipePhase.last) {
    WipeInvite(t);
  } else if (t <= FadePhase.last) {
    FadeInvite(t);
  } else if (t <= LineFanPhase.last) {
    DrawLineFan(t);
  }

  if (Within(t, BlobsPhase.first, BlobsPhase.last)) DrawBlobs(t);
  if (Within(t, PulsePhase.first, PulsePhase.last)) PulseGlims(t);
  if (Within(t, WobblePhase.first, IrisPhase.last)) WobbleGlim1(t);
  // Under the iris the cubes are drawn by the iris itself, inside its circle only.
  if (Within(t, IrisPhase.first, IrisPhase.last)) IrisReveal(t);
  if (Within(t, CubesPhase.first, CubesPhase.last)) DrawCubes();
  if (t >= ScrollPhase.first) ScrollStrip(t);

  Gfx->Flip();
}
