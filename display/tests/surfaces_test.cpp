// Surfaces, locking, the pixel calls and the headless Flip.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "display/VornGFX.h"
#include "display/headless.h"
#include "headless/start.h"
#include "testing/pixels.h"

namespace {

// Draws on surfaces through the VornGFX calls and checks the result by reading pixels back with
// test::PixelAt. SetUp starts the headless layers before a test creates its VornGFX, and their
// observer adds one pixel of each flipped frame to the list that the Flip test compares. Lock
// publishes a surface's address and pitch in members of the VornGFX object, and the pixel calls
// are static and take both as arguments. A surface has to be unlocked again before it is cleared,
// copied or flipped, which the last test checks in debug builds.
class Surfaces : public testing::Test {
 protected:
  void SetUp() override {
    headless::StartLayers(
        [this](int, const IDirectDrawSurface7& frame) { flipped.push_back(test::PixelAt(frame, 1, 2)); });
  }

  // Pixel (1, 2) of each flipped frame, oldest first. One pixel is enough because the Flip test
  // clears the whole back buffer to a single colour.
  std::vector<std::uint32_t> flipped;
};

// Sizes with padded rows, one pixel, and height greater than width: every new surface is
// black, and a value written to each pixel through the pitch reads back from that pixel
// alone, so no row overlaps another or runs past the surface.
TEST_F(Surfaces, NewSurfacesAreBlackAndEveryPixelHasAPlaceOfItsOwn) {
  VornGFX gfx(640, 480, 32, 1, 2);
  ASSERT_NE(gfx.BackBuffer, nullptr);
  EXPECT_EQ(gfx.BackBuffer->width, 640) << "the back buffer has the display's size";
  EXPECT_EQ(gfx.BackBuffer->height, 480);
  const struct { std::uint16_t width, height; } sizes[] = {{1, 1}, {300, 7}, {641, 3}, {7, 300}};
  for (const auto& size : sizes) {
    IDirectDrawSurface7* surface = nullptr;
    gfx.CreateSurface(size.width, size.height, &surface);
    ASSERT_EQ(surface->width, size.width);
    ASSERT_EQ(surface->height, size.height);
    gfx.Lock(surface);
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x) {
        // Reading just before writing also catches overlap: had an earlier write landed on this
        // pixel, it would no longer be black.
        ASSERT_EQ(test::PixelAt(*surface, x, y), 0u)
            << size.width << "x" << size.height << ": " << x << ", " << y;
        // x stays below 4096, so each pixel gets a value of its own: x = 5, y = 2 gives 2 * 4096 +
        // 5 = 8197.
        VornGFX::PutPixel32(x, y, std::uint32_t(y) << 12 | std::uint32_t(x), gfx.SurfBits, gfx.SurfPitch);
      }
    }
    gfx.UnLock(surface);
    // A second pass once everything is written finds pixels that a later write changed.
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x)
        ASSERT_EQ(test::PixelAt(*surface, x, y), std::uint32_t(y) << 12 | std::uint32_t(x))
            << size.width << "x" << size.height << ": " << x << ", " << y;
    }
    gfx.ReleaseSurface(surface);
  }
}

TEST_F(Surfaces, ClearFillsTheWholeSurfaceInBothForms) {
  VornGFX gfx(64, 64, 32, 1, 2);
  IDirectDrawSurface7* surface = nullptr;
  gfx.CreateSurface(300, 5, &surface);
  gfx.ClearSurf(0x12, 0x34, 0x56, surface);
  EXPECT_EQ(test::PixelAt(*surface, 0, 0), 0x00123456u);
  // The last pixel of the last row shows that the fill goes by the pitch and reaches the end.
  EXPECT_EQ(test::PixelAt(*surface, 299, 4), 0x00123456u);
  gfx.ClearSurf(0x00654321u, surface);
  EXPECT_EQ(test::PixelAt(*surface, 150, 2), 0x00654321u);
  EXPECT_EQ(test::PixelAt(*surface, 299, 4), 0x00654321u);
  gfx.ReleaseSurface(surface);
}

TEST_F(Surfaces, LockPublishesTheBackBufferAndTheLastOtherSurface) {
  VornGFX gfx(64, 48, 32, 1, 2);
  IDirectDrawSurface7* first = nullptr;
  IDirectDrawSurface7* second = nullptr;
  gfx.CreateSurface(300, 10, &first);
  gfx.CreateSurface(20, 10, &second);
  gfx.Lock(gfx.BackBuffer);
  gfx.Lock(first);
  EXPECT_EQ(gfx.BackBits, gfx.BackBuffer->bits);
  EXPECT_EQ(gfx.BackPitch, gfx.BackBuffer->pitch);
  EXPECT_EQ(gfx.SurfBits, first->bits);
  EXPECT_EQ(gfx.SurfPitch, first->pitch);
  // Locking a second surface while the first is still locked replaces SurfBits and SurfPitch, so
  // from here the first is reachable only through its own bits and pitch.
  gfx.Lock(second);
  EXPECT_EQ(gfx.SurfBits, second->bits);
  EXPECT_EQ(gfx.SurfPitch, second->pitch);
  EXPECT_EQ(gfx.BackBits, gfx.BackBuffer->bits);  // the back-buffer pair stays
  gfx.UnLock(second);
  gfx.UnLock(first);
  gfx.UnLock(gfx.BackBuffer);
  gfx.ReleaseSurface(second);
  gfx.ReleaseSurface(first);
}

TEST_F(Surfaces, PixelCallsAddressByPitchAndPackRedGreenBlue) {
  VornGFX gfx(64, 48, 32, 1, 2);
  IDirectDrawSurface7* surface = nullptr;
  gfx.CreateSurface(300, 4, &surface);  // a width whose rows are padded
  gfx.Lock(surface);
  // The last pixel of the surface: an offset taken from the width instead of the pitch would miss
  // it where rows are padded.
  VornGFX::PutPixel32(299, 3, 0x00FF8000u, gfx.SurfBits, gfx.SurfPitch);
  VornGFX::PutPixel32(0, 1, 0x11, 0x22, 0x33, gfx.SurfBits, gfx.SurfPitch);
  VornGFX::PutPixel(5, 2, 0xAA, 0xBB, 0xCC, gfx.SurfBits, gfx.SurfPitch);
  std::uint32_t colour = 0;
  VornGFX::GetPixel32(299, 3, &colour, gfx.SurfBits, gfx.SurfPitch);
  EXPECT_EQ(colour, 0x00FF8000u);
  gfx.UnLock(surface);
  EXPECT_EQ(test::PixelAt(*surface, 0, 1), 0x00112233u);
  EXPECT_EQ(test::PixelAt(*surface, 5, 2), 0x00AABBCCu);
  // The neighbour of the pixel written at (299, 3) must stay black.
  EXPECT_EQ(test::PixelAt(*surface, 298, 3), 0u);
  gfx.ReleaseSurface(surface);
}

TEST_F(Surfaces, HeadlessFlipHandsTheBackBufferToTheObserver) {
  VornGFX gfx(64, 48, 32, 1, 2);
  gfx.ClearSurf(0x000000FFu, gfx.BackBuffer);
  gfx.Flip();
  gfx.ClearSurf(0x00FF0000u, gfx.BackBuffer);
  gfx.Flip();
  // The first colour is still there although the buffer was cleared again, because the observer
  // copied its pixel during the first Flip.
  EXPECT_EQ(flipped, (std::vector<std::uint32_t>{0x000000FFu, 0x00FF0000u}));
}

TEST_F(Surfaces, ReleaseObserverSeesEverySurfaceGoing) {
  int released = 0;
  display::SetReleaseObserver([&](const IDirectDrawSurface7&) { ++released; });
  {
    VornGFX gfx(64, 48, 32, 1, 2);
    IDirectDrawSurface7* surface = nullptr;
    gfx.CreateSurface(8, 8, &surface);
    gfx.ReleaseSurface(surface);
    EXPECT_EQ(released, 1);
  }
  EXPECT_EQ(released, 2);  // and the back buffer with the display
  // The observer refers to the local counter, so it has to be removed before the test returns.
  display::SetReleaseObserver(nullptr);
}

#ifndef NDEBUG
// What callers keep to is checked in debug builds, with a message that says what to do.
TEST_F(Surfaces, DebugBuildsStopCallersThatBreakTheLockRules) {
  VornGFX gfx(64, 48, 32, 1, 2);
  IDirectDrawSurface7* surface = nullptr;
  gfx.CreateSurface(8, 8, &surface);
  gfx.Lock(surface);
  // EXPECT_DEATH runs its statement in a child process, so the surface here stays locked through
  // all four checks and needs the real UnLock below before the "not locked" one.
  EXPECT_DEATH(gfx.ClearSurf(0u, surface), "UnLock it before clearing");
  EXPECT_DEATH(gfx.Blt(gfx.BackBuffer, surface), "UnLock both surfaces before Blt");
  EXPECT_DEATH(gfx.Flip(), "UnLock every surface within the frame");
  EXPECT_DEATH(gfx.Lock(surface), "locked already");
  gfx.UnLock(surface);
  EXPECT_DEATH(gfx.UnLock(surface), "not locked");
  gfx.ReleaseSurface(surface);
}
#endif

}  // namespace
