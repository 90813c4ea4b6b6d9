#include "quovaintro/effects/blob_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

std::uint8_t TableAt(int c, int r) { return BlobTable[c * BlobSize + r]; }
std::uint8_t FieldAt(int x, int y) { return BlobField[x * BlobFieldHeight + y]; }

TEST(BlobTable, FallsOffFromTheCentre) {
  BuildBlobTable();
  const int alongAxis[] = {249, 235, 221, 207, 193, 179, 165, 151, 137, 123,
                           109, 95,  81,  67,  53,  39,  25,  11,  0,   0};
  for (int d = 0; d < 20; ++d) {
    EXPECT_EQ(TableAt(40 + d, 40), alongAxis[d]) << "right " << d;
    EXPECT_EQ(TableAt(40 - d, 40), alongAxis[d]) << "left " << d;
    EXPECT_EQ(TableAt(40, 40 + d), alongAxis[d]) << "down " << d;
    EXPECT_EQ(TableAt(40, 40 - d), alongAxis[d]) << "up " << d;
  }
  EXPECT_EQ(TableAt(41, 41), 230);
  EXPECT_EQ(TableAt(43, 44), 179) << "just below 180, truncated";
  EXPECT_EQ(TableAt(44, 43), 179);
}

TEST(BlobTable, HasItsNonZeroEntriesInsideTheDisc) {
  BuildBlobTable();
  int nonZero = 0;
  for (int c = 0; c < BlobSize; ++c) {
    for (int r = 0; r < BlobSize; ++r) {
      if (TableAt(c, r) == 0) continue;
      ++nonZero;
      EXPECT_TRUE(c >= 23 && c <= 57 && r >= 23 && r <= 57) << c << ", " << r;
    }
  }
  EXPECT_EQ(nonZero, 989);
}

TEST(BlobField, StampsAddAndSaturateAt250) {
  BuildBlobTable();
  std::fill(std::begin(BlobField), std::end(BlobField), 7);
  ClearBlobField();
  EXPECT_TRUE(std::all_of(std::begin(BlobField), std::end(BlobField), [](std::uint8_t b) { return b == 0; }));

  struct Expected {
    int x, y, once, twice;
  };
  const Expected cases[] = {
      {140, 240, 249, 250},                      // centre: 249 + 249 clamped
      {141, 240, 235, 250},                      // one pixel along an axis
      {140, 241, 235, 250}, {157, 240, 11, 22},  // 17 pixels out: 11 + 11
      {140, 223, 11, 22},   {158, 240, 0, 0},    // 18 pixels out
      {100, 200, 0, 0},                          // the block's corner
      {99, 240, 0, 0},                           // outside the block
      {180, 240, 0, 0},
  };
  StampBlob(100, 200);
  for (const Expected& e : cases) EXPECT_EQ(FieldAt(e.x, e.y), e.once) << e.x << ", " << e.y;
  StampBlob(100, 200);
  for (const Expected& e : cases) EXPECT_EQ(FieldAt(e.x, e.y), e.twice) << e.x << ", " << e.y;
  EXPECT_EQ(*std::max_element(std::begin(BlobField), std::end(BlobField)), 250);
}

TEST(BlobField, StampsTheTableColumnByColumn) {
  BuildBlobTable();
  ClearBlobField();
  StampBlob(720, 520);  // the last block that fits
  for (int c = 0; c < BlobSize; ++c)
    for (int r = 0; r < BlobSize; ++r) ASSERT_EQ(FieldAt(720 + c, 520 + r), TableAt(c, r)) << c << ", " << r;
}

}  // namespace
