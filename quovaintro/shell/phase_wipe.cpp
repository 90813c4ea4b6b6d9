// Ticks 0-200: the invitation picture comes in from the left, two picture columns a tick;
// right of the edge every row repeats the edge column in horizontal streaks.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "quovaintro/shell/locked_pixels.h"
#include "quovaintro/shell/phases.h"
#include "quovaintro/shell/program_state.h"
#include "quovaintro/shell/rows_onto_screen.h"

void WipeInvite(DWORD t) {
  constexpr std::uint16_t Width = 400;
  constexpr std::uint16_t Height = 300;

  const LockedPixels invite = LockPixels(InviteSurf);
  const LockedPixels wipe = LockPixels(WipeSurf);

  const DWORD edge = 2 * t;  // picture columns revealed so far
  const std::size_t copied = edge < Width ? edge : Width;
  {
    RowsOntoScreen screen(wipe, Width, Height);  // as Blt(back buffer, WipeSurf) copies it
    for (std::uint16_t y = 0; y < Height; ++y) {
      const auto* from =
          reinterpret_cast<const std::uint32_t*>(invite.bits + std::intptr_t(y) * invite.pitch);
      auto* to = reinterpret_cast<std::uint32_t*>(wipe.bits + std::intptr_t(y) * wipe.pitch);
      std::memcpy(to, from, copied * sizeof(std::uint32_t));
      if (edge < Width) std::fill(to + edge, to + Width, from[edge]);
      screen.RowDone(y);
    }
  }

  Gfx->UnLock(InviteSurf);
  Gfx->UnLock(WipeSurf);
}
