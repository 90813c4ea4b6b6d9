// Ticks 250-350: 1,120 lines through the middle of the 640 x 480 LineSurf, toggled so that
// their crossings make a moire; the colour runs from (0, 200, 250) to (150, 0, 250), then
// down to black at tick 350.
#include <cstdint>

#include "quovaintro/shell/phases.h"
#include "quovaintro/shell/primitives.h"
#include "quovaintro/shell/program_state.h"

void DrawLineFan(DWORD t) {
  std::uint8_t red, green, blue;
  if (t <= 300) {
    red = std::uint8_t(3 * (t - 250));
    green = std::uint8_t(200 - 4 * (t - 250));
    blue = 250;
  } else {
    red = std::uint8_t(3 * (350 - t));
    green = 0;
    blue = std::uint8_t(5 * (350 - t));
  }

  Gfx->ClearSurf(0, 0, 0, LineSurf);
  Gfx->Lock(LineSurf);
  for (std::uint16_t i = 0; i < 640; ++i)
    DrawLine(i, 0, 639 - i, 479, red, green, blue, Gfx->SurfBits, Gfx->SurfPitch);
  for (std::uint16_t i = 0; i < 480; ++i)
    DrawLine(0, i, 639, 479 - i, red, green, blue, Gfx->SurfBits, Gfx->SurfPitch);
  Gfx->UnLock(LineSurf);
  Gfx->Blt(Gfx->BackBuffer, LineSurf);
}
