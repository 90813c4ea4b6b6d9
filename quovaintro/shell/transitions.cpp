/*
 * Draws three of the intro's picture changes pixel by pixel: a wipe from left to right, a fade to
 * black and a pulsing blend of two pictures. Each function locks its source and target surfaces,
 * fills the whole 400 x 300 target, unlocks them and blits the target to the back buffer. The
 * result depends on the tick and the source pictures alone, so skipped ticks leave no gaps. Gfx
 * holds the address and pitch of only the surface locked last, so they are copied after each Lock,
 * before the next one replaces them.
 */
#include "quovaintro/shell/transitions.h"

#include <cmath>
#include <cstdint>

#include "quovaintro/shell/surfaces.h"
#include "quovaintro/state/intro_state.h"

namespace {

// Every surface locked here must be at least this large; the loops check no other bound.
constexpr std::uint16_t Width = 400;
constexpr std::uint16_t Height = 300;

// Pixels are 0x00RRGGBB, and the cast drops the bits above the channel: 0x00010203 gives 1, 2 and
// 3.
std::uint8_t Red(std::uint32_t pixel) { return static_cast<std::uint8_t>(pixel >> 16); }
std::uint8_t Green(std::uint32_t pixel) { return static_cast<std::uint8_t>(pixel >> 8); }
std::uint8_t Blue(std::uint32_t pixel) { return static_cast<std::uint8_t>(pixel); }

}  // namespace

void WipeInvite(DWORD t) {
  Gfx->Lock(InviteSurf);
  const std::uint8_t* inviteBits = Gfx->SurfBits;
  const std::int32_t invitePitch = Gfx->SurfPitch;
  Gfx->Lock(WipeSurf);
  std::uint8_t* wipeBits = Gfx->SurfBits;
  const std::int32_t wipePitch = Gfx->SurfPitch;

  // At t = 50 the edge is 100: columns 0 to 99 show the picture and 100 to 399 repeat column 100.
  // t must not exceed 200, or the copy below would run past column 399.
  const DWORD edge = 2 * t;  // picture columns revealed so far
  std::uint32_t colour;
  for (std::uint16_t y = 0; y < Height; ++y) {
    for (std::uint16_t x = 0; x < edge; ++x) {
      VornGFX::GetPixel32(x, y, &colour, inviteBits, invitePitch);
      VornGFX::PutPixel32(x, y, colour, wipeBits, wipePitch);
    }
    // Right of the edge the row repeats the edge column: horizontal streaks.
    if (edge < Width) {
      VornGFX::GetPixel32(static_cast<std::uint16_t>(edge), y, &colour, inviteBits, invitePitch);
      for (auto x = static_cast<std::uint16_t>(edge); x < Width; ++x)
        VornGFX::PutPixel32(x, y, colour, wipeBits, wipePitch);
    }
  }

  // DirectDraw does not blit a locked surface, so the unlocking comes first.
  Gfx->UnLock(InviteSurf);
  Gfx->UnLock(WipeSurf);
  Gfx->Blt(Gfx->BackBuffer, WipeSurf);
}

void FadeInvite(DWORD t) {
  // 1 at t = 200, 0.5 at 225 and 0 at 250. The subtraction is unsigned, so a t below 200 would
  // wrap to a huge number; beyond 250 the weight would turn negative.
  const float weight = 1 - static_cast<float>(t - 200) * 0.02f;
  const double complement = 1.0 - static_cast<double>(weight);

  Gfx->ClearSurf(0, 0, 0, BlankSurf);
  Gfx->Lock(InviteSurf);
  const std::uint8_t* inviteBits = Gfx->SurfBits;
  const std::int32_t invitePitch = Gfx->SurfPitch;
  Gfx->Lock(BlankSurf);
  const std::uint8_t* blankBits = Gfx->SurfBits;
  const std::int32_t blankPitch = Gfx->SurfPitch;
  Gfx->Lock(FadeSurf);
  std::uint8_t* fadeBits = Gfx->SurfBits;
  const std::int32_t fadePitch = Gfx->SurfPitch;

  // a * w in single precision, b * (1 - w) and the sum in double.
  const auto blend = [&](std::uint8_t a, std::uint8_t b) {
    // The cast cuts the fraction off: 255 at weight 0.98 is 249.9 and becomes 249. The weight must
    // stay within 0 to 1 for the sum to fit a byte.
    return static_cast<std::uint8_t>(static_cast<double>(static_cast<float>(a) * weight) +
                                     static_cast<double>(b) * complement);
  };
  std::uint32_t a, b;
  for (std::uint16_t y = 0; y < Height; ++y)
    for (std::uint16_t x = 0; x < Width; ++x) {
      VornGFX::GetPixel32(x, y, &a, inviteBits, invitePitch);
      VornGFX::GetPixel32(x, y, &b, blankBits, blankPitch);
      VornGFX::PutPixel32(x, y, blend(Red(a), Red(b)), blend(Green(a), Green(b)), blend(Blue(a), Blue(b)),
                          fadeBits, fadePitch);
    }

  Gfx->UnLock(InviteSurf);
  Gfx->UnLock(BlankSurf);
  Gfx->UnLock(FadeSurf);
  Gfx->Blt(Gfx->BackBuffer, FadeSurf);
}

void PulseGlims(DWORD t) {
  // Starts at 1, all picture A, at t = 457 and swings to 0 and back in about 25 ticks.
  const auto weight = static_cast<float>((std::cos(static_cast<double>(t - 457) * 0.25) + 1) * 0.5);
  IDirectDrawSurface7* const pictureA = Glim2Surf;
  // The swap falls where B hardly shows: at t = 507 the weight is about 0.999 and at 508 about
  // 0.99, so the change of picture is not seen as a jump.
  IDirectDrawSurface7* const pictureB = t <= 507 ? Glim3Surf : Glim1Surf;

  Gfx->Lock(pictureA);
  const std::uint8_t* aBits = Gfx->SurfBits;
  const std::int32_t aPitch = Gfx->SurfPitch;
  Gfx->Lock(pictureB);
  const std::uint8_t* bBits = Gfx->SurfBits;
  const std::int32_t bPitch = Gfx->SurfPitch;
  Gfx->Lock(PulseSurf);
  std::uint8_t* pulseBits = Gfx->SurfBits;
  const std::int32_t pulsePitch = Gfx->SurfPitch;

  // b + (a - b) * w lies between a and b, so it needs no clamp.
  const auto blend = [&](std::uint8_t a, std::uint8_t b) {
    // Signed, as a may be the darker: a = 10, b = 200 at weight 0.5 gives 200 - 95 = 105.
    const int difference = int{a} - int{b};
    return static_cast<std::uint8_t>(b + static_cast<int>(static_cast<float>(difference) * weight));
  };
  std::uint32_t a, b;
  for (std::uint16_t y = 0; y < Height; ++y)
    for (std::uint16_t x = 0; x < Width; ++x) {
      VornGFX::GetPixel32(x, y, &a, aBits, aPitch);
      VornGFX::GetPixel32(x, y, &b, bBits, bPitch);
      VornGFX::PutPixel32(x, y, blend(Red(a), Red(b)), blend(Green(a), Green(b)), blend(Blue(a), Blue(b)),
                          pulseBits, pulsePitch);
    }

  Gfx->UnLock(pictureA);
  Gfx->UnLock(pictureB);
  Gfx->UnLock(PulseSurf);
  Gfx->Blt(Gfx->BackBuffer, PulseSurf);
}
