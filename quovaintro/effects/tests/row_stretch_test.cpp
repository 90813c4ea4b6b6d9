#include "quovaintro/effects/row_stretch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr std::uint32_t Untouched = 0x00abcdef;
constexpr int Row = 2;

// A 400 x 4 picture whose pixel in column c of row y holds c + 1 + 1000 y, stretched into
// a 400 x 4 destination of another pitch.
class StretchRowTest : public ::testing::Test {
 protected:
  static constexpr int SourceRowPixels = 400;
  static constexpr int DestinationRowPixels = 410;

  void SetUp() override {
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 400; ++x)
        source[std::size_t(y * SourceRowPixels + x)] = std::uint32_t(x + 1 + 1000 * y);
  }

  std::uint32_t DestinationAt(int x, int y) const {
    return destination[std::size_t(y * DestinationRowPixels + x)];
  }

  // The source column each destination column of the row took, -1 where it was left alone.
  std::vector<int> Stretch(int left, int right) {
    effects::StretchRow(reinterpret_cast<const std::uint8_t*>(source.data()), SourceRowPixels * 4,
                        reinterpret_cast<std::uint8_t*>(destination.data()), DestinationRowPixels * 4, Row,
                        left, right);
    std::vector<int> columns;
    for (int x = 0; x < 400; ++x) {
      const std::uint32_t p = DestinationAt(x, Row);
      columns.push_back(p == Untouched ? -1 : int(p) - 1 - 1000 * Row);
    }
    for (int y : {0, 1, 3})
      for (int x = 0; x < DestinationRowPixels; ++x)
        EXPECT_EQ(DestinationAt(x, y), Untouched) << "other row " << y;
    for (int x = 400; x < DestinationRowPixels; ++x)
      EXPECT_EQ(DestinationAt(x, Row), Untouched) << "padding " << x;
    return columns;
  }

  std::vector<std::uint32_t> source = std::vector<std::uint32_t>(SourceRowPixels * 4);
  std::vector<std::uint32_t> destination = std::vector<std::uint32_t>(DestinationRowPixels * 4, Untouched);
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

// The columns of each span width are kept from one call to the next: every width, met
// first or again, at any place in the row, takes the columns of the plain repeated addition.
TEST_F(StretchRowTest, EveryWidthTakesTheColumnsOfThePlainRule) {
  struct Span {
    int left, right;
  };
  for (const Span& span : {Span{0, 1}, Span{5, 8}, Span{13, 20}, Span{60, 241}, Span{0, 181}, Span{37, 337},
                           Span{100, 107}, Span{2, 9}, Span{0, 400}, Span{1, 300}}) {
    const std::vector<int> columns = Stretch(span.left, span.right);
    const double step = 400.0 / (span.right - span.left);
    double sourceX = 0.0;
    for (int x = span.left; x < span.right; ++x) {
      ASSERT_EQ(columns[std::size_t(x)], int(sourceX)) << span.left << ".." << span.right << " at " << x;
      sourceX += step;
    }
  }
}

}  // namespace
