/*
 * Checks the blob table, the stamping and the showing on plain vectors, without a display. Each
 * test gets a fresh fixture whose table is built in SetUp, while its field and screen start with
 * leftover values, so a test clears the field before it stamps. Results are compared with
 * constants or with sums worked out again from the table. Table, field and screen are all indexed
 * row by row.
 */
#include "quovaintro/effects/blob_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace effects;

// A table, a field and an 800 x 600 screen of the test's own.
class BlobFieldTest : public ::testing::Test {
 protected:
  void SetUp() override { BuildBlobTable(table.data()); }

  std::uint8_t TableAt(int c, int r) const { return table[std::size_t(r * BlobSize + c)]; }
  std::uint8_t FieldAt(int x, int y) const { return field[std::size_t(y * BlobFieldWidth + x)]; }
  void Stamp(int x, int y) { StampBlob(table.data(), field.data(), x, y); }
  void Show() { ShowBlobField(field.data(), reinterpret_cast<std::uint8_t*>(screen.data()), 800 * 4); }
  std::uint32_t ScreenAt(int x, int y) const { return screen[std::size_t(y * 800 + x)]; }

  std::vector<std::uint8_t> table = std::vector<std::uint8_t>(BlobSize * BlobSize);
  // Starts at 7 rather than 0, so that the check after ClearBlobField fails if bytes are left
  // behind.
  std::vector<std::uint8_t> field = std::vector<std::uint8_t>(BlobFieldWidth * BlobFieldHeight, 7);
  // Red and blue are set beforehand, so a pixel left unwritten, or its red left standing, shows up
  // as a mismatch.
  std::vector<std::uint32_t> screen = std::vector<std::uint32_t>(800 * 600, 0x00ff00ffu);
};

TEST_F(BlobFieldTest, TableFallsOffFromTheCentre) {
  // Each pixel outwards costs 14: at distance 17 the entry is 249 - 17 * 14 = 11, and one more
  // step would go below zero, so the entries stay at 0.
  const int alongAxis[] = {249, 235, 221, 207, 193, 179, 165, 151, 137, 123,
                           109, 95,  81,  67,  53,  39,  25,  11,  0,   0};
  for (int d = 0; d < 20; ++d) {
    EXPECT_EQ(TableAt(40 + d, 40), alongAxis[d]) << "right " << d;
    EXPECT_EQ(TableAt(40 - d, 40), alongAxis[d]) << "left " << d;
    EXPECT_EQ(TableAt(40, 40 + d), alongAxis[d]) << "down " << d;
    EXPECT_EQ(TableAt(40, 40 - d), alongAxis[d]) << "up " << d;
  }
  // The fall-off follows the straight-line distance. The diagonal neighbour is 1.41 pixels out and
  // lies between the axis values 235 and 221; offsets of 3 and 4 make a distance of 5, which gives
  // the axis value five pixels out, 179.
  EXPECT_EQ(TableAt(41, 41), 230);
  EXPECT_EQ(TableAt(43, 44), 179) << "just below 180, truncated";
  EXPECT_EQ(TableAt(44, 43), 179);
}

TEST_F(BlobFieldTest, TableHasItsNonZeroEntriesInsideTheDisc) {
  int nonZero = 0;
  for (int c = 0; c < BlobSize; ++c) {
    for (int r = 0; r < BlobSize; ++r) {
      if (TableAt(c, r) == 0) continue;
      ++nonZero;
      // The bounds are 17 either side of the centre at 40. That square holds 35 * 35 = 1225
      // entries, so the count of 989 below also checks that its corners stay empty.
      EXPECT_TRUE(c >= 23 && c <= 57 && r >= 23 && r <= 57) << c << ", " << r;
    }
  }
  EXPECT_EQ(nonZero, 989);
}

TEST_F(BlobFieldTest, StampsAddAndSaturateAt250) {
  ClearBlobField(field.data());
  EXPECT_TRUE(std::all_of(field.begin(), field.end(), [](std::uint8_t b) { return b == 0; }));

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
  // StampBlob takes the block's top-left corner, so the centre lands 40 further each way, at (140,
  // 240), and the block covers columns 100 to 179.
  Stamp(100, 200);
  for (const Expected& e : cases) EXPECT_EQ(FieldAt(e.x, e.y), e.once) << e.x << ", " << e.y;
  Stamp(100, 200);
  for (const Expected& e : cases) EXPECT_EQ(FieldAt(e.x, e.y), e.twice) << e.x << ", " << e.y;
  EXPECT_EQ(*std::max_element(field.begin(), field.end()), 250);
}

// Every byte of the field against the plain rule, each stamp adding the whole 80 x 80
// table with the clamp, for blocks at the field's corners and overlapping at odd offsets.
TEST_F(BlobFieldTest, StampsMatchThePlainRuleOverTheWholeBlock) {
  ClearBlobField(field.data());
  std::vector<int> expected(field.size(), 0);
  // The block at {720, 520} ends at column 799 and row 599. The last four blocks overlap one
  // another and the one at {0, 0}, so bytes there are sums of several stamps.
  const int corners[][2] = {{0, 0}, {720, 520}, {0, 520}, {720, 0}, {13, 7}, {30, 20}, {31, 21}, {47, 3}};
  for (const auto& corner : corners) {
    Stamp(corner[0], corner[1]);
    for (int c = 0; c < BlobSize; ++c) {
      for (int r = 0; r < BlobSize; ++r) {
        int& sum = expected[std::size_t((corner[1] + r) * BlobFieldWidth + corner[0] + c)];
        // The sum is an int because it can reach 250 + 249 = 499 before the clamp, more than a
        // byte holds.
        sum = std::min(sum + TableAt(c, r), 250);
      }
    }
  }
  for (int y = 0; y < BlobFieldHeight; ++y)
    for (int x = 0; x < BlobFieldWidth; ++x)
      ASSERT_EQ(FieldAt(x, y), expected[std::size_t(y * BlobFieldWidth + x)]) << x << ", " << y;
}

TEST_F(BlobFieldTest, ShowWritesTheFieldAsTheBlueChannel) {
  ClearBlobField(field.data());
  Stamp(100, 200);
  Stamp(700, 500);
  Show();
  // The whole 32-bit pixel is compared, so the bits above blue have to come out as 0.
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) ASSERT_EQ(ScreenAt(x, y), FieldAt(x, y)) << x << ", " << y;
  EXPECT_EQ(ScreenAt(140, 240), 249u);
  EXPECT_EQ(ScreenAt(141, 240), 235u);
  EXPECT_EQ(ScreenAt(740, 540), 249u);
}

TEST_F(BlobFieldTest, AClearedFieldShowsAsABlackScreen) {
  ClearBlobField(field.data());
  Show();
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) ASSERT_EQ(ScreenAt(x, y), 0u) << x << ", " << y;
}

}  // namespace
