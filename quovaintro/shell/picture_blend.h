// The loop the fade and the pulse share: two 400 x 300 pictures blended channel by channel
// into a third, which is then scaled onto the whole back buffer.
#pragma once

#include <cstdint>

#include "quovaintro/shell/locked_pixels.h"
#include "quovaintro/shell/program_state.h"

// Locks a, b and the result in this order, blends each row of a and b into the result's
// row with blendRow(a's row, b's row, result's row, 400), unlocks them in the same order
// and copies the result onto the back buffer.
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
  for (int y = 0; y < Height; ++y) blendRow(row(aPixels, y), row(bPixels, y), row(resultPixels, y), Width);
  Gfx->UnLock(a);
  Gfx->UnLock(b);
  Gfx->UnLock(result);
  Gfx->Blt(Gfx->BackBuffer, result);
}
