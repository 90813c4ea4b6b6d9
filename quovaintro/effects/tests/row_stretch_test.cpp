#include "quovaintro/effects/row_stretch.h"

#include <gtest/gtest.h>

#include <vector>

#include "quovaintro/effects/tests/gfx_fixture.h"

namespace {

constexpr std::uint32_t Untouched = 0x00abcdef;
constexpr int Row = 2;

// A 400-pixel picture whose pixel in column c holds c + 1, stretched into a 400 x 4 surface.
class StretchRowTest : public HeadlessGfx {
 protected:
  void SetUp() override {
    HeadlessGfx::SetUp();
    Gfx->CreateSurface(400, 4, &source);
    Gfx->CreateSurface(400, 4, &destination);
    Gfx->Lock(source);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 400; ++x)
        VornGFX::PutPixel32(std::uint16_t(x), std::uint16_t(y), std::uint32_t(x + 1 + 1000 * y),
                            Gfx->SurfBits, Gfx->SurfPitch);
    Gfx->UnLock(source);
    Gfx->ClearSurf(Untouched, destination);
  }
  void TearDown() override {
    Gfx->ReleaseSurface(source);
    Gfx->ReleaseSurface(destination);
    HeadlessGfx::TearDown();
  }

  // The source column each destination column of the row took, -1 where it was left alone.
  std::vector<int> Stretch(int left, int right) {
    Gfx->Lock(source);
    RowSourceBits = Gfx->SurfBits;
    RowSourcePitch = Gfx->SurfPitch;
    Gfx->Lock(destination);
    StretchRow(Row, left, right);
    Gfx->UnLock(destination);
    Gfx->UnLock(source);
    std::vector<int> columns;
    for (int x = 0; x < 400; ++x) {
      const std::uint32_t p = PixelOf(*destination, x, Row);
      columns.push_back(p == Untouched ? -1 : int(p) - 1 - 1000 * Row);
    }
    for (int y : {0, 1, 3})
      for (int x = 0; x < 400; ++x) EXPECT_EQ(PixelOf(*destination, x, y), Untouched) << "other row " << y;
    return columns;
  }

  IDirectDrawSurface7* source = nullptr;
  IDirectDrawSurface7* destination = nullptr;
};

TEST_F(StretchRowTest, SameWidthCopiesTheRow) {
  const std::vector<int> columns = Stretch(0, 400);
  for (int x = 0; x < 400; ++x) EXPECT_EQ(columns[x], x);
}

TEST_F(StretchRowTest, HalfWidthTakesEverySecondColumn) {
  const std::vector<int> columns = Stretch(0, 200);
  for (int x = 0; x < 200; ++x) EXPECT_EQ(columns[x], 2 * x);
  for (int x = 200; x < 400; ++x) EXPECT_EQ(columns[x], -1);
}

TEST_F(StretchRowTest, RepeatedAdditionFallsJustShortOfWholeColumns) {
  const std::vector<int> columns = Stretch(0, 300);
  const std::vector<int> start = {0, 1, 2, 4, 5, 6, 7, 9, 10, 12};
  EXPECT_EQ(std::vector<int>(columns.begin(), columns.begin() + 10), start)
      << "six steps sum to just under 8";
  EXPECT_EQ(columns[299], 398);
  EXPECT_EQ(columns[300], -1);
}

TEST_F(StretchRowTest, AnInnerSpanLeavesTheMarginsAlone) {
  const std::vector<int> columns = Stretch(30, 270);
  for (int x = 0; x < 30; ++x) EXPECT_EQ(columns[x], -1) << x;
  for (int x = 270; x < 400; ++x) EXPECT_EQ(columns[x], -1) << x;
  EXPECT_EQ(columns[30], 0);
  EXPECT_EQ(columns[31], 1);
  EXPECT_EQ(columns[32], 3);
  EXPECT_EQ(columns[269], 398);
  for (int x = 31; x < 270; ++x) EXPECT_GT(columns[x], columns[x - 1]) << x;
}

TEST_F(StretchRowTest, AnEmptySpanChangesNothing) {
  for (int x : Stretch(120, 120)) EXPECT_EQ(x, -1);
  for (int x : Stretch(200, 100)) EXPECT_EQ(x, -1);
}

}  // namespace
