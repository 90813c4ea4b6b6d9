/*
 * Checks FrameHash against two fixed values, then on a surface whose rows are wider than their
 * pixels.
 */
#include "display/frame_hash.h"

#include <gtest/gtest.h>

#include <vector>

#include "headless/start.h"

namespace {

TEST(FrameHash, IsFnv1aOverBlueGreenRedZeroWithoutRowPadding) {
  headless::StartLayers();
  VornGFX gfx(8, 8, 32, 1, 2);
  IDirectDrawSurface7* frame = nullptr;
  gfx.CreateSurface(2, 1, &frame);
  EXPECT_EQ(display::FrameHash(*frame), 0xa8c7f832281a39c5ull);  // eight zero bytes
  gfx.Lock(frame);
  VornGFX::PutPixel32(0, 0, 'c', 'b', 'a', gfx.SurfBits, gfx.SurfPitch);  // bytes a b c 0
  VornGFX::PutPixel32(1, 0, 3, 2, 1, gfx.SurfBits, gfx.SurfPitch);
  gfx.UnLock(frame);
  EXPECT_EQ(display::FrameHash(*frame), 0xcf1249e959262d9dull);  // FNV-1a of "abc\0\1\2\3\0"
  gfx.ReleaseSurface(frame);

  // Rows of 300 pixels are padded; the padding is not hashed.
  IDirectDrawSurface7* padded = nullptr;
  gfx.CreateSurface(300, 2, &padded);
  ASSERT_GT(padded->pitch, 300 * 4);
  // This is the first padding byte of row 0, at offset 1200; if it were hashed, the two hashes
  // below would differ.
  padded->bits[300 * 4] = 0xFF;
  // The copied struct is pointed at `packed`, so only `padded` goes back to ReleaseSurface.
  IDirectDrawSurface7 unpadded = *padded;
  std::vector<std::uint8_t> packed(300 * 4 * 2, 0);
  unpadded.bits = packed.data();
  unpadded.pitch = 300 * 4;
  EXPECT_EQ(display::FrameHash(*padded), display::FrameHash(unpadded));
  gfx.ReleaseSurface(padded);
}

}  // namespace
