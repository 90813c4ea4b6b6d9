// WipePhase: the invitation picture comes in from the left, two picture columns a tick;
// right of the edge every row repeats the edge column in horizontal streaks.
#include "quovaintro/shell/phase_table.h"
#include "quovaintro/shell/phases.h"
#include "quovaintro/shell/program_state.h"

static_assert(2 * WipePhase.last == 400, "two columns a tick: the whole picture at the wipe's last tick");

void WipeInvite(DWORD t) {
  constexpr LONG Width = 400;
  constexpr LONG Height = 300;
  const auto edge = LONG(2 * t);  // picture columns revealed so far

  // The revealed columns as they are, the edge column stretched over the rest of each row.
  Gfx->Blt(RECT{0, 0, edge, Height}, WipeSurf, RECT{0, 0, edge, Height}, InviteSurf);
  if (edge < Width)
    Gfx->Blt(RECT{edge, 0, Width, Height}, WipeSurf, RECT{edge, 0, edge + 1, Height}, InviteSurf);
  Gfx->Blt(Gfx->BackBuffer, WipeSurf);
}
