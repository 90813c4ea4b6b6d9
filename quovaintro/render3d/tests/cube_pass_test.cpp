#include "quovaintro/render3d/cube_pass.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <utility>
#include <vector>

#include "display/frame_hash.h"
#include "display/headless.h"
#include "platform/win32/headless.h"
#include "quovaintro/render3d/cube_scene.h"
#include "quovaintro/render3d/tests/frame_image.h"
#include "quovaintro/render3d/triangle_fill.h"
#include "quovaintro/state/intro_state.h"

namespace {

constexpr DWORD TestStart = 5000;
constexpr std::uint32_t FrontColour = 0x009600fa;  // faces 0 and 1: red 150, green 0, blue 250

// A headless 800 x 600 display, the scene built and the clock at tick 750, as the intro
// stands at its first cube frame.
class DrawCubesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win32::EnableHeadless();
    display::EnableHeadless({});
    Gfx = new VornGFX(800, 600, 32, 1, 2);
    SpanMinX = spanMin.data();
    SpanMaxX = spanMax.data();
    BuildCubes();
    SpinAngle = 0.0f;
    StartTime = TestStart;
    win32::SetTestClock(TestStart + 750 * 50);
  }
  void TearDown() override {
    delete Gfx;
    Gfx = nullptr;
    SpanMinX = SpanMaxX = nullptr;
  }

  std::uint32_t Pixel(int x, int y) const {
    const IDirectDrawSurface7& back = *Gfx->BackBuffer;
    return *reinterpret_cast<const std::uint32_t*>(back.bits + y * back.pitch + 4 * x);
  }
  const IDirectDrawSurface7& Frame() const { return *Gfx->BackBuffer; }

  std::vector<std::int32_t> spanMin = std::vector<std::int32_t>(600);
  std::vector<std::int32_t> spanMax = std::vector<std::int32_t>(600);
};

TEST_F(DrawCubesTest, FirstFrameShowsTheUnrotatedSidesFacingTheViewer) {
  DrawCubes();
  const std::set<int> expected[CubeCount] = {
      {0, 1, 6, 7, 10, 11}, {0, 1, 6, 7}, {0, 1, 2, 3}, {0, 1, 6, 7, 8, 9}, {0, 1, 8, 9}, {0, 1, 2, 3, 8, 9},
  };
  for (int cube = 0; cube < CubeCount; ++cube) {
    std::set<int> drawn;
    for (int face = 0; face < CubeFaceCount; ++face) {
      const Vector3& n = CubeFaces[cube][face].normal;
      if (ViewVector.x * n.x + ViewVector.y * n.y + ViewVector.z * n.z > 0) drawn.insert(face);
    }
    EXPECT_EQ(drawn, expected[cube]) << "cube " << cube;
  }
  EXPECT_FALSE(Gfx->BackBuffer->locked);
}

TEST_F(DrawCubesTest, FrontOfCube4IsAnExactBlockSplitIntoTwoDisjointTriangles) {
  DrawCubes();
  // Only cube 4 reaches this part of the screen.
  std::set<std::pair<int, int>> front;
  for (int y = 400; y < 600; ++y)
    for (int x = 300; x < 500; ++x)
      if (Pixel(x, y) == FrontColour) front.insert({x, y});
  std::set<std::pair<int, int>> block;
  for (int y = 452; y <= 553; ++y)
    for (int x = 349; x <= 449; ++x) block.insert({x, y});
  EXPECT_EQ(block.size(), 10302u);
  EXPECT_TRUE(front == block);

  // Each triangle alone, into a plain screen-sized buffer.
  std::set<std::pair<int, int>> triangles[2];
  for (int face = 0; face < 2; ++face) {
    std::vector<std::uint32_t> screen(800 * 600, 0);
    FillTriangle(CubeFaces[4][face], reinterpret_cast<std::uint8_t*>(screen.data()), 800 * 4);
    for (int i = 0; i < 800 * 600; ++i)
      if (screen[i] != 0) triangles[face].insert({i % 800, i / 800});
  }
  std::set<std::pair<int, int>> both = triangles[0];
  both.insert(triangles[1].begin(), triangles[1].end());
  EXPECT_EQ(triangles[0].size() + triangles[1].size(), both.size()) << "the triangles share a pixel";
  EXPECT_TRUE(both == block);
}

TEST_F(DrawCubesTest, LeavesOnlyBlackAndFaceColours) {
  Gfx->ClearSurf(std::uint32_t(0x00123456), Gfx->BackBuffer);
  DrawCubes();
  const std::set<std::uint32_t> allowed = {0,          0x009600fa, 0x000032fa, 0x000064fa,
                                           0x000096fa, 0x003200fa, 0x006400fa};
  std::set<std::uint32_t> seen;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) seen.insert(Pixel(x, y));
  for (std::uint32_t colour : seen) EXPECT_TRUE(allowed.count(colour)) << std::hex << colour;
}

TEST_F(DrawCubesTest, StoresTheSecondsSinceStartForTheNextFrame) {
  DrawCubes();
  EXPECT_EQ(SpinAngle, 37.5f);

  // The clock wrapped between start-up and now.
  StartTime = 0xfffff000u;
  win32::SetTestClock(0x00001000u);
  DrawCubes();
  EXPECT_EQ(SpinAngle, 8.192f);
}

TEST_F(DrawCubesTest, FirstFrameMatchesItsGolden) {
  DrawCubes();
  const std::uint64_t hash = display::FrameHash(Frame());
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  EXPECT_STREQ(hex, "43a5e7091e3eee63")
      << CompareWithGolden(Frame(), GOLDEN_DIR "/cubes-first-frame.png", OUTPUT_DIR "/cubes-first-frame");
}

}  // namespace
