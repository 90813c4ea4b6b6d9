/*
 * Checks the cube pass from posing to pixels. The fixture builds and poses the scene, fills its
 * own screen buffer, and the tests read back pixels or the normals that the fill left in
 * CubeFaces. The scene lives in globals, so each fixture test starts by building and posing it
 * afresh. The spin angle test needs no scene.
 */
#include "quovaintro/render3d/cube_pass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "quovaintro/render3d/cube_scene.h"
#include "quovaintro/render3d/triangle_fill.h"
#include "testing/golden_frame.h"

namespace {

constexpr std::uint32_t FrontColour = 0x009600fa;  // faces 0 and 1: red 150, green 0, blue 250

// The scene built and posed unrotated, as the intro stands at its first cube frame, and an
// 800 x 600 screen of its own to fill.
class CubePassTest : public ::testing::Test {
 protected:
  // BuildCubes comes first because posing copies the template and multiplies by the placements
  // that it sets.
  void SetUp() override {
    BuildCubes();
    render3d::PoseCubes(0.0f);
  }

  // Finding the facing faces also rewrites every normal in CubeFaces from the projected corners,
  // which the first test reads after calling this.
  void Fill() {
    render3d::DrawFacingFaces(render3d::FindFacingFaces(), render3d::WholeScreen(), spanMin.data(),
                              spanMax.data(), reinterpret_cast<std::uint8_t*>(screen.data()), 800 * 4);
  }
  std::uint32_t Pixel(int x, int y) const { return screen[std::size_t(y) * 800 + x]; }
  // The surface borrows the fixture's screen memory, so it is valid only while the fixture lives
  // and shows later fills too.
  IDirectDrawSurface7 Frame() {
    IDirectDrawSurface7 frame;
    frame.width = 800;
    frame.height = 600;
    frame.pitch = 800 * 4;
    frame.bits = reinterpret_cast<std::uint8_t*>(screen.data());
    return frame;
  }

  std::vector<std::int32_t> spanMin = std::vector<std::int32_t>(600);
  std::vector<std::int32_t> spanMax = std::vector<std::int32_t>(600);
  std::vector<std::uint32_t> screen = std::vector<std::uint32_t>(800 * 600, 0);
};

TEST_F(CubePassTest, FirstFrameShowsTheUnrotatedSidesFacingTheViewer) {
  Fill();
  // Faces 0 and 1, the front, show on every cube; the other sides show where they look towards the
  // view axis. Cube 0 stands at (-2, 4), left of and above the axis, so its right side (6, 7) and
  // its underside (10, 11) are visible as well.
  const std::set<int> expected[render3d::CubeCount] = {
      {0, 1, 6, 7, 10, 11}, {0, 1, 6, 7}, {0, 1, 2, 3}, {0, 1, 6, 7, 8, 9}, {0, 1, 8, 9}, {0, 1, 2, 3, 8, 9},
  };
  for (int cube = 0; cube < render3d::CubeCount; ++cube) {
    std::set<int> drawn;
    for (int face = 0; face < render3d::CubeFaceCount; ++face) {
      const Vector3& n = CubeFaces[cube][face].normal;
      if (ViewVector.x * n.x + ViewVector.y * n.y + ViewVector.z * n.z > 0) drawn.insert(face);
    }
    EXPECT_EQ(drawn, expected[cube]) << "cube " << cube;
  }
}

TEST_F(CubePassTest, FrontOfCube4IsAnExactBlockSplitIntoTwoDisjointTriangles) {
  Fill();
  // Only cube 4 reaches this part of the screen.
  std::set<std::pair<int, int>> front;
  for (int y = 400; y < 600; ++y)
    for (int x = 300; x < 500; ++x)
      if (Pixel(x, y) == FrontColour) front.insert({x, y});
  // The front lies at z = 19, with x from -1 to 1 and y from -5 to -3. It projects to about x
  // 349.2 to 450.8 and y 452.5 to 554.1, and the pixels expected from that are 101 columns by 102
  // rows, 10302 in all.
  std::set<std::pair<int, int>> block;
  for (int y = 452; y <= 553; ++y)
    for (int x = 349; x <= 449; ++x) block.insert({x, y});
  EXPECT_EQ(block.size(), 10302u);
  EXPECT_TRUE(front == block);

  // Each triangle alone, into a plain screen-sized buffer.
  std::set<std::pair<int, int>> triangles[2];
  for (int face = 0; face < 2; ++face) {
    std::vector<std::uint32_t> alone(800 * 600, 0);
    render3d::FillTriangle(render3d::PrepareTriangle(CubeFaces[4][face]), render3d::WholeScreen(),
                           spanMin.data(), spanMax.data(), reinterpret_cast<std::uint8_t*>(alone.data()),
                           800 * 4);
    for (int i = 0; i < 800 * 600; ++i)
      if (alone[i] != 0) triangles[face].insert({i % 800, i / 800});
  }
  std::set<std::pair<int, int>> both = triangles[0];
  both.insert(triangles[1].begin(), triangles[1].end());
  // The union is as large as the two sizes together only if no pixel is in both sets.
  EXPECT_EQ(triangles[0].size() + triangles[1].size(), both.size()) << "the triangles share a pixel";
  EXPECT_TRUE(both == block);
}

TEST_F(CubePassTest, AWindowGetsTheWholeScreensPixelsAndNothingAroundItChanges) {
  // A colour that no face has and that is not black, so a pixel the pass failed to clear or paint
  // turns up in the set of seen colours.
  std::fill(screen.begin(), screen.end(), 0x00123456u);
  Fill();
  // Black and the six side colours, packed as red, green, blue: (0, 50, 250) becomes 0x000032fa.
  const std::set<std::uint32_t> allowed = {0x00000000, 0x009600fa, 0x000032fa, 0x000064fa,
                                           0x000096fa, 0x003200fa, 0x006400fa};
  const std::set<std::uint32_t> seen(screen.begin(), screen.end());
  for (std::uint32_t colour : seen) EXPECT_TRUE(allowed.count(colour)) << std::hex << colour;
  EXPECT_GT(seen.size(), 2u);
  const std::vector<std::uint32_t> whole = screen;

  // Rows of every kind: none, whole, and runs that start or end inside a face.
  render3d::ScreenWindow window;
  for (int y = 0; y < 600; ++y) {
    // Every fifth row gets an empty run, and every third starts at column 0. Row 7, for example,
    // starts at 49 and ends before 49 + 91 + 1 = 141.
    window.first[y] = y % 3 == 0 ? 0 : (7 * y) % 800;
    window.end[y] = y % 5 == 0 ? window.first[y] : std::min(800, window.first[y] + (13 * y) % 500 + 1);
  }
  std::fill(screen.begin(), screen.end(), 0x00123456u);
  render3d::DrawFacingFaces(render3d::FindFacingFaces(), window, spanMin.data(), spanMax.data(),
                            reinterpret_cast<std::uint8_t*>(screen.data()), 800 * 4);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      const bool inside = x >= window.first[y] && x < window.end[y];
      ASSERT_EQ(Pixel(x, y), inside ? whole[std::size_t(y) * 800 + x] : 0x00123456u) << x << "," << y;
    }
}

TEST_F(CubePassTest, APoseStartsAgainFromTheTemplate) {
  render3d::PoseCubes(1.25f);
  // A copy, not a reference, because the next poses overwrite the vertex.
  const MeshVertex turned = CubeVertices[3][5];
  // The pose in between would shift the result if turns added up. Exact equality is fair, as the
  // same arithmetic starts from the same template.
  render3d::PoseCubes(0.0f);
  render3d::PoseCubes(1.25f);
  EXPECT_EQ(CubeVertices[3][5].position.x, turned.position.x);
  EXPECT_EQ(CubeVertices[3][5].position.y, turned.position.y);
  EXPECT_EQ(CubeVertices[3][5].position.z, turned.position.z);
  EXPECT_NE(CubeVertices[3][5].position.x, CubeVertices[3][5].position.y);
}

TEST(SpinAngle, IsTheSecondsElapsedInFloat) {
  EXPECT_EQ(render3d::SpinAngleAfter(0), 0.0f);
  EXPECT_EQ(render3d::SpinAngleAfter(37500), 37.5f);
  EXPECT_EQ(render3d::SpinAngleAfter(0x2000), 8.192f);
  // The largest count has no exact float and rounds to 4294967296 before it is multiplied.
  EXPECT_EQ(render3d::SpinAngleAfter(0xffffffffu), float(0xffffffffu) * 0.001f);
}

TEST_F(CubePassTest, FirstFrameMatchesItsGolden) {
  Fill();
  // The hash pins the reviewed picture itself, so that the golden file cannot drift with the code.
  EXPECT_EQ(test::CompareWithGoldenHash(Frame(), 0x43a5e7091e3eee63, "cubes-first-frame"), "");
  EXPECT_EQ(test::CompareWithGoldenImage(Frame(), GOLDEN_DIR "/cubes-first-frame.png", "cubes-first-frame"),
            "");
}

}  // namespace
