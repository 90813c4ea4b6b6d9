/*
 * Checks exactly which pixels a filled triangle covers. Each test fills triangles given by their
 * corners into a guarded screen, then turns the painted pixels into runs per row and compares
 * these with runs worked out by hand or by formula. Fills add to the same memory, so a test that
 * needs a fresh picture clears it first.
 */
#include "quovaintro/render3d/triangle_fill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

struct RowRun {
  int row, first, last;  // inclusive
  bool operator==(const RowRun&) const = default;
};
// GoogleTest calls this to print a run when a comparison fails.
void PrintTo(const RowRun& r, std::ostream* os) {
  *os << "row " << r.row << " x " << r.first << ".." << r.last;
}

constexpr std::uint32_t Paint = 0x0000ff00;  // what a face of colour (0, 255, 0) writes

// An 800 x 600 screen with guard pixels on every side, so that writes off the screen show.
class FillTriangleTest : public ::testing::Test {
 protected:
  static constexpr int Guard = 8;
  static constexpr int RowPixels = 800 + 2 * Guard;
  static constexpr int Rows = 600 + 2 * Guard;

  std::vector<std::int32_t> minX = std::vector<std::int32_t>(600);
  std::vector<std::int32_t> maxX = std::vector<std::int32_t>(600);
  std::vector<std::uint32_t> memory = std::vector<std::uint32_t>(RowPixels * Rows, 0);

  void Fill(Vector3 a, Vector3 b, Vector3 c) {
    MeshVertex v[3];
    v[0].position = a;
    v[1].position = b;
    v[2].position = c;
    MeshFace face;
    for (int i = 0; i < 3; ++i) face.corners[i] = &v[i];
    face.SetColour(0, 255, 0);
    // The address of screen pixel (0, 0), 8 rows down and 8 pixels in. The pitch spans the guard
    // columns too, so a write at x = -1 lands in the guard rather than in the row above.
    auto* screen = reinterpret_cast<std::uint8_t*>(&memory[Guard * RowPixels + Guard]);
    render3d::FillTriangle(render3d::PrepareTriangle(face), render3d::WholeScreen(), minX.data(), maxX.data(),
                           screen, RowPixels * 4);
  }

  // The painted pixels as runs per row, in screen coordinates, guard included.
  std::vector<RowRun> Runs() const {
    std::vector<RowRun> runs;
    for (int y = 0; y < Rows; ++y) {
      for (int x = 0; x < RowPixels; ++x) {
        const std::uint32_t p = memory[y * RowPixels + x];
        if (p == 0) continue;
        EXPECT_EQ(p, Paint);
        // Guard pixels get coordinates below 0 or past the screen's edge, so a stray write appears
        // as a run that no test expects.
        const int sx = x - Guard, sy = y - Guard;
        // Only a pixel directly right of the last one extends a run; a gap within a row starts a
        // second run.
        if (!runs.empty() && runs.back().row == sy && runs.back().last == sx - 1) {
          runs.back().last = sx;
        } else {
          runs.push_back({sy, sx, sx});
        }
      }
    }
    return runs;
  }
};

TEST_F(FillTriangleTest, SmallTrianglesIncludeTheLeftEndOnly) {
  struct Case {
    const char* what;
    Vector3 a, b, c;
    std::vector<RowRun> expected;
  };
  std::vector<RowRun> rightAngle;  // 55 pixels: 10 on row 10, one fewer on each row below
  for (int k = 0; k < 10; ++k) rightAngle.push_back({10 + k, 10, 19 - k});
  // In the fractional case the slanted edge moves -4.25 per row from 110, and the truncated
  // offsets 0, -4 and -8 give the exclusive ends 110, 106 and 102. In the truncation case the
  // right edge moves 0.5 per row: row 1 ends at 10 + 0 = 10, where 10.7 + 0.5 would have given 11.
  const Case cases[] = {
      {"right angle", {10, 10, 0}, {20, 10, 0}, {10, 20, 0}, rightAngle},
      {"right angle, other winding", {10, 10, 0}, {10, 20, 0}, {20, 10, 0}, rightAngle},
      {"fractional corners",
       {100.5f, 50.5f, 0},
       {110.7f, 50.5f, 0},
       {100.5f, 52.9f, 0},
       {{50, 100, 109}, {51, 100, 105}, {52, 100, 101}}},
      {"start x truncated before the offset is added",
       {0, 0, 0},
       {10.7f, 0, 0},
       {12.7f, 4, 0},
       {{0, 0, 9}, {1, 3, 9}, {2, 6, 10}, {3, 9, 10}}},
      {"flat: each edge leaves its upper end", {5, 5, 0}, {15, 5, 0}, {25, 5, 0}, {{5, 5, 24}}},
  };
  for (const Case& c : cases) {
    std::fill(memory.begin(), memory.end(), 0);
    Fill(c.a, c.b, c.c);
    EXPECT_EQ(Runs(), c.expected) << c.what;
  }
}

TEST_F(FillTriangleTest, ClampsEdgesToTheScreen) {
  // Edge from (900, 10) to (-100, 30) steps 50 pixels left per row.
  Fill({-100, 10, 0}, {900, 10, 0}, {-100, 30, 0});
  std::vector<RowRun> expected = {{10, 0, 799}, {11, 0, 799}, {12, 0, 799}};
  // Row 12 ends at 800, exactly the screen's width, and row 13 at 750. Row 28 would end at 0, so
  // row 27 is the last with pixels.
  for (int row = 13; row <= 27; ++row) expected.push_back({row, 0, 900 - 50 * (row - 10) - 1});
  EXPECT_EQ(Runs(), expected);
}

TEST_F(FillTriangleTest, SkipsRowsOffTheScreen) {
  // Edge from (200, -20) to (100, 620): x falls by 0.15625 per row.
  Fill({100, -20, 0}, {200, -20, 0}, {100, 620, 0});
  std::vector<RowRun> expected;
  for (int row = 0; row < 600; ++row) {
    // The offset is truncated towards zero before it is added: on row 0 it is -3.125, so the end
    // is 197 and the last pixel 196.
    const int right = 200 + int(-(row + 20) * 0.15625);
    expected.push_back({row, 100, right - 1});
  }
  EXPECT_EQ(Runs(), expected);
}

TEST_F(FillTriangleTest, KeepsHugeInRangeCornersOnTheScreen) {
  // Each coordinate fits a 32-bit integer, but the distance of 4e9 between the upper corners does
  // not.
  Fill({-2e9f, 10, 0}, {2e9f, 10, 0}, {0, 2e9f, 0});
  std::vector<RowRun> expected;
  for (int row = 10; row < 600; ++row) expected.push_back({row, 0, 799});
  EXPECT_EQ(Runs(), expected);
}

TEST_F(FillTriangleTest, SkipsCornersThatAreNotFiniteOrBeyondInt32) {
  // The last two are the nearest floats outside the int32 range: 2^31 itself, and 256 below -2^31,
  // the spacing of floats there.
  const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity(), 2147483648.0f, -2147483904.0f};
  for (float v : bad) {
    Fill({10, 10, 0}, {v, 10, 0}, {10, 20, 0});
    Fill({10, 10, 0}, {20, 10, 0}, {10, v, 0});
    // The memory is not cleared between values, so paint left by either fill or by an earlier
    // value fails here.
    EXPECT_TRUE(Runs().empty()) << v;
  }
}

}  // namespace
