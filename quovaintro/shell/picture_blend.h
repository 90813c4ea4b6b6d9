// The loop the fade and the pulse share: two 400 x 300 pictures blended channel by channel
// into a third, which is then scaled onto the whole back buffer.
#pragma once

#include <cstdint>

#include "quovaintro/shell/locked_pixels.h"
#include "quovaintro/shell/program_state.h"
#include "quovaintro/shell/rows_onto_screen.h"

// Locks a, b and the result in this order, blends each row of a and b into the result's
// row with blendRow(a's row, b's row, result's row, 400) and unlocks them in the same
// order. The result reaches the back buffer as Blt(back buffer, result) would copy it,
// each of its rows scaled onto the back buffer's rows as soon as it is made, while it is
// still in the cache.
template <typename BlendRow>
void BlendPictures(IDirectDrawSurface7* a, IDirectDrawSurface7* b, IDirectDrawSurface7* result,
                   BlendRow blendRow) {
  constexpr int Width = 400;
  constexpr int Height = 300;
  const auto row = [](const LockedPixels& pixels, int y) {
    return reinterpret_cast<std::uint32_t*>(pixels.bits + std::intptr_t(y) * pixels.pitch);
  };

  const LockedPixels aPixels = LockPixels(a);
  const LockedPixels bPixels = LockPixels(b);
  const LockedPixels resultPixels = LockPixels(result);
  {
    RowsOntoScreen screen(resultPixels, Width, Height);
    for (int y = 0; y < Height; ++y) {
      blendRow(row(aPixels, y), row(bPixels, y), row(resultPixels, y), Width);
      screen.RowDone(y);
    }
  }
  Gfx->UnLock(a);
  Gfx->UnLock(b);
  Gfx->UnLock(result);
}
