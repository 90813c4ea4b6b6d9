// The loop the fade and the pulse share: two 400 x 300 pictures blended channel by channel
// into a third, which is then scaled onto the whole back buffer.
#pragma once

#include <cstdint>

#include "quovaintro/shell/locked_pixels.h"
#include "quovaintro/shell/program_state.h"

// Locks a, b and the result in this order, sets every pixel of the result to
// (blend(red a, red b), blend(green a, green b), blend(blue a, blue b)), unlocks them in
// the same order and copies the result onto the back buffer.
template <typename Blend>
void BlendPictures(IDirectDrawSurface7* a, IDirectDrawSurface7* b, IDirectDrawSurface7* result, Blend blend) {
  constexpr std::uint16_t Width = 400;
  constexpr std::uint16_t Height = 300;
  const auto red = [](std::uint32_t pixel) { return std::uint8_t(pixel >> 16); };
  const auto green = [](std::uint32_t pixel) { return std::uint8_t(pixel >> 8); };
  const auto blue = [](std::uint32_t pixel) { return std::uint8_t(pixel); };

  const LockedPixels aPixels = LockPixels(a);
  const LockedPixels bPixels = LockPixels(b);
  const LockedPixels resultPixels = LockPixels(result);

  std::uint32_t pa, pb;
  for (std::uint16_t y = 0; y < Height; ++y) {
    for (std::uint16_t x = 0; x < Width; ++x) {
      VornGFX::GetPixel32(x, y, &pa, aPixels.bits, aPixels.pitch);
      VornGFX::GetPixel32(x, y, &pb, bPixels.bits, bPixels.pitch);
      VornGFX::PutPixel32(x, y, blend(red(pa), red(pb)), blend(green(pa), green(pb)),
                          blend(blue(pa), blue(pb)), resultPixels.bits, resultPixels.pitch);
    }
  }

  Gfx->UnLock(a);
  Gfx->UnLock(b);
  Gfx->UnLock(result);
  Gfx->Blt(Gfx->BackBuffer, result);
}
