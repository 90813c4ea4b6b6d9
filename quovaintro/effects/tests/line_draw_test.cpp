/*
 * Draws lines into a buffer larger than the target it declares and reads back which pixels are
 * lit. Draw passes the buffer's clip rectangle and target size to DrawLine, so a test changes
 * those fields to move the limits. Lit scans the whole memory, spare columns and rows included,
 * which is how a stray write is noticed. Drawing toggles pixels, so what a line leaves behind
 * depends on what was there before.
 */
#include "quovaintro/effects/line_draw.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

using Pixels = std::set<std::pair<int, int>>;

// Pixel memory whose rows are wider than the target and which is followed by spare rows,
// so that a write outside the target shows up.
struct LineBuffer {
  static constexpr int Width = 640;
  static constexpr int Height = 480;
  // The 60 spare pixels in each row also make the pitch differ from the target's width, so a row
  // step taken from the width would misplace pixels.
  static constexpr int RowPixels = 700;
  static constexpr int Rows = 520;
  std::vector<std::uint32_t> memory = std::vector<std::uint32_t>(RowPixels * Rows, 0);

  std::uint8_t* bits() { return reinterpret_cast<std::uint8_t*>(memory.data()); }
  static constexpr std::int32_t pitch() { return RowPixels * 4; }
  std::uint32_t& at(int x, int y) { return memory[y * RowPixels + x]; }

  // What DrawLine is given: the intro's clip rectangle, which reaches 800 x 600, and the
  // target's size.
  effects::ClipBounds clip{0, 0, 800, 600};
  int targetWidth = Width;
  int targetHeight = Height;

  // End points go in as unsigned 16-bit values, so a negative coordinate would wrap: -1 becomes
  // 65535.
  void Draw(int x0, int y0, int x1, int y1, std::uint8_t r = 10, std::uint8_t g = 20, std::uint8_t b = 30) {
    effects::DrawLine(clip, std::uint16_t(x0), std::uint16_t(y0), std::uint16_t(x1), std::uint16_t(y1), r, g,
                      b, bits(), pitch(), targetWidth, targetHeight);
  }
  // Every non-zero pixel anywhere in the memory.
  Pixels Lit() const {
    Pixels lit;
    for (int y = 0; y < Rows; ++y)
      for (int x = 0; x < RowPixels; ++x)
        if (memory[y * RowPixels + x] != 0) lit.insert({x, y});
    return lit;
  }
};

class DrawLineTest : public ::testing::Test {
 protected:
  LineBuffer buffer;
};

TEST_F(DrawLineTest, WalksFromTheFirstEndPoint) {
  struct Case {
    const char* what;
    int x0, y0, x1, y1;
    Pixels expected;
  };
  // The expected sets carry no drawing order; direction shows only in which pixels are chosen.
  // Between (0, 0) and (4, 1) the middle column 2 falls in row 1 going right, but in row 0 coming
  // back.
  const Case cases[] = {
      {"a point", 7, 9, 7, 9, {{7, 9}}},
      {"45 degrees, one pixel per row and column", 3, 2, 7, 6, {{3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}}},
      {"45 degrees upwards to the left", 7, 6, 3, 2, {{3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}}},
      {"x-major", 0, 0, 4, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}},
      {"x-major, reversed: a different set", 4, 1, 0, 0, {{4, 1}, {3, 1}, {2, 0}, {1, 0}, {0, 0}}},
      {"y-major", 10, 10, 11, 14, {{10, 10}, {10, 11}, {11, 12}, {11, 13}, {11, 14}}},
      {"vertical", 5, 3, 5, 0, {{5, 0}, {5, 1}, {5, 2}, {5, 3}}},
  };
  for (const Case& c : cases) {
    // A new buffer for each case, since a pixel still lit from the one before would be switched
    // off rather than drawn.
    LineBuffer fresh;
    fresh.Draw(c.x0, c.y0, c.x1, c.y1);
    EXPECT_EQ(fresh.Lit(), c.expected) << c.what;
  }
}

TEST_F(DrawLineTest, PacksTheColourAsRedGreenBlue) {
  buffer.Draw(1, 1, 1, 1, 0x12, 0x34, 0x56);
  EXPECT_EQ(buffer.at(1, 1), 0x00123456u);
}

TEST_F(DrawLineTest, TogglesEveryPixelItCrosses) {
  buffer.Draw(0, 0, 639, 479);
  buffer.Draw(0, 0, 639, 479);
  EXPECT_TRUE(buffer.Lit().empty()) << "the same line twice leaves the buffer cleared";

  // Toggling is not an exclusive or: a non-zero pixel of whatever colour becomes 0, and a zero
  // pixel takes the line's colour. An exclusive or of 0x00ff00ff with 0x00c8c8c8 would leave
  // 0x0037c837 here.
  buffer.at(20, 0) = 0x00ff00ff;
  buffer.at(21, 0) = 0x00000001;
  buffer.Draw(15, 0, 25, 0, 200, 200, 200);
  EXPECT_EQ(buffer.at(20, 0), 0u);
  EXPECT_EQ(buffer.at(21, 0), 0u);
  EXPECT_EQ(buffer.at(22, 0), 0x00c8c8c8u);
}

TEST_F(DrawLineTest, BlackClearsThePixelsItCrosses) {
  std::fill(buffer.memory.begin(), buffer.memory.end(), 0x00ffffffu);
  // The pixels are non-zero, so they toggle to 0. Both end points are included, which makes 11
  // pixels, columns 2 to 12.
  buffer.Draw(2, 5, 12, 5, 0, 0, 0);
  for (int x = 0; x < 15; ++x) EXPECT_EQ(buffer.at(x, 5), (x >= 2 && x <= 12) ? 0u : 0x00ffffffu) << x;
}

TEST_F(DrawLineTest, NeverWritesOutsideItsTarget) {
  // The clip rectangle reaches 800 x 600; the target is 640 x 480.
  buffer.Draw(0, 0, 799, 599);
  buffer.Draw(700, 10, 10, 500);
  // Starts in the target's last column, so only its first pixel lies inside.
  buffer.Draw(639, 0, 800, 0);
  buffer.Draw(700, 0, 700, 600);  // wholly outside the target
  for (const auto& [x, y] : buffer.Lit()) {
    EXPECT_LT(x, LineBuffer::Width);
    EXPECT_LT(y, LineBuffer::Height);
  }
  // The default colour 10, 20, 30 packed as 0x0a, 0x14, 0x1e.
  EXPECT_EQ(buffer.at(0, 0), 0x000a141eu);
  EXPECT_NE(buffer.at(639, 479), 0u) << "the first line is cut at the target's corner";
}

TEST_F(DrawLineTest, LeavesTheLineFanUncut) {
  LineBuffer unbounded;
  // This copy's target is the whole memory, so its limits never reach the lines below, which all
  // stay within 640 x 480.
  unbounded.targetWidth = LineBuffer::RowPixels;
  unbounded.targetHeight = LineBuffer::Rows;
  for (int i = 0; i < 640; i += 37) {
    buffer.Draw(i, 0, 639 - i, 479);
    // Scales i from the 0 to 639 range to 0 to 479, so the fan also turns along the left and right
    // sides: i = 37 gives row 27.
    buffer.Draw(0, i * 479 / 639, 639, 479 - i * 479 / 639);
    unbounded.Draw(i, 0, 639 - i, 479);
    unbounded.Draw(0, i * 479 / 639, 639, 479 - i * 479 / 639);
  }
  // Where lines cross, pixels are switched off again in both buffers alike, so the sets match only
  // if both drew the same pixels.
  EXPECT_EQ(buffer.Lit(), unbounded.Lit());
  EXPECT_FALSE(buffer.Lit().empty());
}

TEST(DrawLineTarget, KeepsToTheClipRectangleInsideTheTarget) {
  LineBuffer buffer;
  buffer.clip = {2, 2, 10, 10};
  buffer.Draw(0, 5, 20, 5);
  buffer.Draw(4, 0, 4, 1);  // wholly above the rectangle
  Pixels expected;
  // The rectangle's right bound belongs to it: columns 2 to 10 are lit, nine pixels.
  for (int x = 2; x <= 10; ++x) expected.insert({x, 5});
  EXPECT_EQ(buffer.Lit(), expected);
}

TEST(DrawLineTarget, DrawsNothingIntoMemoryOfNoSize) {
  LineBuffer buffer;
  // The clip rectangle would still let this line through, so the zero target size alone has to
  // stop it.
  buffer.targetWidth = buffer.targetHeight = 0;
  buffer.Draw(0, 0, 10, 10);
  EXPECT_TRUE(buffer.Lit().empty());
}

}  // namespace
