// The loop the fade and the pulse share: 400 x 300 pictures blended channel by channel
// into another, which is then scaled onto the whole back buffer.
#pragma once

#include <array>
#include <cstdint>
#include <tuple>

#include "quovaintro/shell/locked_pixels.h"
#include "quovaintro/shell/program_state.h"
#include "quovaintro/shell/rows_onto_screen.h"

// Locks the sources and then the result in this order, blends each row of the sources
// into the result's row with blendRow(each source's row..., result's row, 400) and
// unlocks them in the same order. The result reaches the back buffer as Blt(back buffer,
// result) would copy it, each of its rows scaled onto the back buffer's rows as soon as it
// is made, while it is still in the cache.
template <typename BlendRow, typename... Sources>
void BlendPictures(IDirectDrawSurface7* result, BlendRow blendRow, Sources*... sources) {
  constexpr int Width = 400;
  constexpr int Height = 300;
  const auto row = [](const LockedPixels& pixels, int y) {
    return reinterpret_cast<std::uint32_t*>(pixels.bits + std::intptr_t(y) * pixels.pitch);
  };

  const std::array<LockedPixels, sizeof...(Sources)> sourcePixels{LockPixels(sources)...};
  const LockedPixels resultPixels = LockPixels(result);
  {
    RowsOntoScreen screen(resultPixels, Width, Height);
    for (int y = 0; y < Height; ++y) {
      std::apply([&](const auto&... pixels) { blendRow(row(pixels, y)..., row(resultPixels, y), Width); },
                 sourcePixels);
      screen.RowDone(y);
    }
  }
  (Gfx->UnLock(sources), ...);
  Gfx->UnLock(result);
}
