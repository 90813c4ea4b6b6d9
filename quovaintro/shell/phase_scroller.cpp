// Ticks 1200 on, for ever: a 400 x 300 window of the strip (black, the scroller picture,
// black) at twice its size, moving down one strip row a tick; a pass takes 900 ticks.
#include "quovaintro/shell/phases.h"
#include "quovaintro/shell/program_state.h"

void ScrollStrip(DWORD t) {
  const auto row = LONG((t - 1200) % 900);
  Gfx->Blt(RECT{0, 0, 800, 600}, Gfx->BackBuffer, RECT{0, row, 400, row + 300}, StripSurf);
}
