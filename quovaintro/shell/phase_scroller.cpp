// ScrollPhase on, for ever: a 400 x 300 window of the strip (black, the scroller picture,
// black) at twice its size, moving down one strip row a tick; a pass takes ScrollPassTicks.
#include "quovaintro/shell/phase_table.h"
#include "quovaintro/shell/phases.h"
#include "quovaintro/shell/program_state.h"

static_assert(ScrollPassTicks == 900,
              "a pass moves the 300-row window down the 1200-row strip, a row a tick");

void ScrollStrip(DWORD t) {
  const auto row = LONG((t - ScrollPhase.first) % ScrollPassTicks);
  Gfx->Blt(RECT{0, 0, 800, 600}, Gfx->BackBuffer, RECT{0, row, 400, row + 300}, StripSurf);
}
