// The effect primitives and the cube pass under their program-wide names: each works on
// the program state that start-up left, which the plain functions of effects/ and
// render3d/ are handed.
#include "quovaintro/shell/primitives.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/win32/headless.h"
#include "quovaintro/headless/intro_frames.h"
#include "quovaintro/shell/phases.h"
#include "quovaintro/shell/program_state.h"
#include "testing/pixels.h"

namespace {

// Lit columns of one row of a surface.
std::vector<int> LitColumns(const IDirectDrawSurface7* surface, int y) {
  std::vector<int> lit;
  for (int x = 0; x < surface->width; ++x)
    if (test::PixelAt(*surface, x, y) != 0) lit.push_back(x);
  return lit;
}

// Both ends are included: Columns(600, 639) holds 40 values. When last is below first the result
// is empty.
std::vector<int> Columns(int first, int last) {
  std::vector<int> columns;
  for (int x = first; x <= last; ++x) columns.push_back(x);
  return columns;
}

// googletest builds a new fixture, and so a new IntroFrames, for each test; the surfaces and
// globals used below are the program's own.
class Primitives : public ::testing::Test {
 protected:
  IntroFrames intro{SHIPPED_DATA_DIR};
};

TEST_F(Primitives, ClipLineCutsToTheRectangleStartUpSet) {
  // ClipLine moves the ends in place. This level line keeps y, and x is cut from -100..900 to
  // 0..800, so the right bound 800 itself still counts as inside.
  std::int32_t x1 = -100, y1 = 300, x2 = 900, y2 = 300;
  EXPECT_EQ(ClipLine(x1, y1, x2, y2), 1);
  EXPECT_EQ(x1, 0);
  EXPECT_EQ(x2, 800);
  // Wholly to the right of 800: the result is 0 and the first x keeps its value.
  std::int32_t a = 801, b = 10, c = 900, d = 20;
  EXPECT_EQ(ClipLine(a, b, c, d), 0);
  EXPECT_EQ(a, 801);
}

TEST_F(Primitives, DrawLineKeepsInsideTheSurfaceItDrawsInto) {
  // The same call on two widths. DrawLine is handed only an address and a pitch, yet the line must
  // stop at column 639 on the narrower surface and run its full 101 pixels on the other.
  for (IDirectDrawSurface7* surface : {LineSurf, IrisSurf}) {
    Gfx->ClearSurf(0, 0, 0, surface);
    Gfx->Lock(surface);
    DrawLine(600, 7, 700, 7, 1, 2, 3, Gfx->SurfBits, Gfx->SurfPitch);
    Gfx->UnLock(surface);
  }
  EXPECT_EQ(LitColumns(LineSurf, 7), Columns(600, 639)) << "cut at the 640-pixel surface's edge";
  EXPECT_EQ(LitColumns(IrisSurf, 7), Columns(600, 700));
  EXPECT_EQ(test::PixelAt(*IrisSurf, 650, 7), 0x00010203u);

  // Memory that is none of the intro's surfaces has no size to keep to: nothing is drawn.
  std::vector<std::uint32_t> other(800 * 600, 0);
  // The pitch is in bytes, four for each pixel.
  DrawLine(0, 0, 10, 0, 1, 2, 3, reinterpret_cast<std::uint8_t*>(other.data()), 800 * 4);
  for (std::uint32_t pixel : other) ASSERT_EQ(pixel, 0u);
}

TEST_F(Primitives, ShowBlobFieldWritesTheFieldIntoTheBackBufferAndUnlocksIt) {
  ClearBlobField();
  StampBlob(100, 200);
  // A colour other than black, so that the 0 expected at the corner shows that the field's empty
  // parts are written too.
  Gfx->ClearSurf(std::uint32_t(0x00ff00ff), Gfx->BackBuffer);
  ShowBlobField();
  EXPECT_FALSE(Gfx->BackBuffer->locked);
  EXPECT_EQ(test::PixelAt(*Gfx->BackBuffer, 140, 240), 249u);
  EXPECT_EQ(test::PixelAt(*Gfx->BackBuffer, 141, 240), 235u);
  EXPECT_EQ(test::PixelAt(*Gfx->BackBuffer, 0, 0), 0u);
}

TEST_F(Primitives, StretchRowWritesIntoTheSurfaceLockedLast) {
  Gfx->Lock(Glim1Surf);
  // SurfBits and SurfPitch describe the surface locked last, so the source's values must be saved
  // before WobbleSurf is locked and replaces them.
  RowSourceBits = Gfx->SurfBits;
  RowSourcePitch = Gfx->SurfPitch;
  Gfx->ClearSurf(0, 0, 0, WobbleSurf);
  Gfx->Lock(WobbleSurf);
  StretchRow(5, 0, 200);
  Gfx->UnLock(Glim1Surf);
  Gfx->UnLock(WobbleSurf);
  // The 400 source columns are squeezed into 200, so column x takes source column 2x: 199 reads
  // 398.
  for (int x = 0; x < 200; ++x)
    ASSERT_EQ(test::PixelAt(*WobbleSurf, x, 5), test::PixelAt(*Glim1Surf, 2 * x, 5)) << x;
  for (int x = 200; x < 300; ++x) ASSERT_EQ(test::PixelAt(*WobbleSurf, x, 5), 0u) << x;
  EXPECT_EQ(LitColumns(WobbleSurf, 4), std::vector<int>{}) << "other rows stay";
}

TEST_F(Primitives, DrawCubesClearsTheBackBufferAndStoresTheSecondsSinceStart) {
  SpinAngle = 0;
  // 750 ticks of 50 ms are 37,500 ms, hence the 37.5 expected in SpinAngle, which was zeroed so
  // that no older value can pass.
  win32::SetTestClock(StartTime + 750 * 50);
  Gfx->ClearSurf(std::uint32_t(0x00123456), Gfx->BackBuffer);
  DrawCubes();
  EXPECT_FALSE(Gfx->BackBuffer->locked);
  EXPECT_EQ(test::PixelAt(*Gfx->BackBuffer, 0, 0), 0u);
  EXPECT_EQ(test::PixelAt(*Gfx->BackBuffer, 400, 500), 0x009600fau) << "the front of cube 4";
  EXPECT_EQ(SpinAngle, 37.5f);

  // The clock wrapped between start-up and now.
  const DWORD startTime = StartTime;
  // Unsigned subtraction bridges the wrap: 0x1000 - 0xfffff000 is 0x2000, or 8192 ms.
  StartTime = 0xfffff000u;
  win32::SetTestClock(0x00001000u);
  DrawCubes();
  EXPECT_EQ(SpinAngle, 8.192f);
  StartTime = startTime;
}

}  // namespace
