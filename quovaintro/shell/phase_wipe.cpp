// Ticks 0-200: the invitation picture comes in from the left, two picture columns a tick;
// right of the edge every row repeats the edge column in horizontal streaks.
#include <cstdint>

#include "quovaintro/shell/locked_pixels.h"
#include "quovaintro/shell/phases.h"
#include "quovaintro/shell/program_state.h"

void WipeInvite(DWORD t) {
  constexpr std::uint16_t Width = 400;
  constexpr std::uint16_t Height = 300;

  const LockedPixels invite = LockPixels(InviteSurf);
  const LockedPixels wipe = LockPixels(WipeSurf);

  const DWORD edge = 2 * t;  // picture columns revealed so far
  std::uint32_t colour;
  for (std::uint16_t y = 0; y < Height; ++y) {
    for (std::uint16_t x = 0; x < edge; ++x) {
      VornGFX::GetPixel32(x, y, &colour, invite.bits, invite.pitch);
      VornGFX::PutPixel32(x, y, colour, wipe.bits, wipe.pitch);
    }
    if (edge < Width) {
      VornGFX::GetPixel32(std::uint16_t(edge), y, &colour, invite.bits, invite.pitch);
      for (auto x = std::uint16_t(edge); x < Width; ++x)
        VornGFX::PutPixel32(x, y, colour, wipe.bits, wipe.pitch);
    }
  }

  Gfx->UnLock(InviteSurf);
  Gfx->UnLock(WipeSurf);
  Gfx->Blt(Gfx->BackBuffer, WipeSurf);
}
