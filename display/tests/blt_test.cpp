// Blt against its rule, written out here the plain way: every destination pixel of the
// rectangle takes the source pixel under its centre, nothing outside it changes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "display/VornGFX.h"
#include "display/scale.h"
#include "headless/start.h"
#include "testing/pixels.h"

namespace {

constexpr std::uint32_t Untouched = 0x00ABCDEF;

// Every source pixel different, so a pixel taken from the wrong place shows.
void FillDistinct(IDirectDrawSurface7* surface) {
  for (int y = 0; y < surface->height; ++y) {
    for (int x = 0; x < surface->width; ++x)
      test::PixelAt(*surface, x, y) = std::uint32_t(y) << 12 | std::uint32_t(x);
  }
}

struct BltCase {
  const char* what;
  int sourceWidth, sourceHeight;
  RECT sourceRect;
  int destinationWidth, destinationHeight;
  RECT destinationRect;
};

void ExpectRule(const BltCase& c, IDirectDrawSurface7* source, IDirectDrawSurface7* destination) {
  const RECT& s = c.sourceRect;
  const RECT& d = c.destinationRect;
  long sw = s.right - s.left, sh = s.bottom - s.top, dw = d.right - d.left, dh = d.bottom - d.top;
  int wrong = 0;
  for (int y = 0; y < destination->height; ++y) {
    for (int x = 0; x < destination->width; ++x) {
      std::uint32_t expected = Untouched;
      if (x >= d.left && x < d.right && y >= d.top && y < d.bottom) {
        long sx = s.left + ((2 * (x - d.left) + 1) * sw) / (2 * dw);
        long sy = s.top + ((2 * (y - d.top) + 1) * sh) / (2 * dh);
        expected = test::PixelAt(*source, int(sx), int(sy));
      }
      if (test::PixelAt(*destination, x, y) != expected && ++wrong <= 3) {
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex
                      << test::PixelAt(*destination, x, y) << ", expected " << expected;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

class Blt : public testing::Test {
 protected:
  void SetUp() override { headless::StartLayers(); }
};

TEST_F(Blt, RectanglesFollowTheNearestNeighbourRule) {
  const BltCase cases[] = {
      {"exactly twice", 400, 300, {0, 0, 400, 300}, 800, 600, {0, 0, 800, 600}},
      {"non-integer, aspect changed", 300, 300, {0, 0, 300, 300}, 800, 600, {0, 0, 800, 600}},
      {"a window of a tall strip", 400, 1200, {0, 437, 400, 737}, 800, 600, {0, 0, 800, 600}},
      {"same size into a strip", 400, 300, {0, 0, 400, 300}, 400, 1200, {0, 300, 400, 600}},
      {"shrinking", 640, 480, {0, 0, 640, 480}, 320, 240, {0, 0, 320, 240}},
      {"three times, inside a larger surface", 20, 10, {5, 2, 15, 8}, 50, 40, {7, 3, 37, 21}},
      {"odd sizes both ways", 7, 5, {0, 0, 7, 5}, 23, 3, {1, 1, 24, 4}},
      {"partly off every edge", 40, 30, {0, 0, 40, 30}, 50, 40, {-13, -7, 67, 53}},
      {"one pixel stretched", 3, 3, {1, 1, 2, 2}, 9, 9, {2, 2, 8, 7}},
      // The kept column plan must follow each change of sizes, and serve any columns of
      // the sizes it was made for.
      {"twice, from an odd column", 13, 7, {0, 0, 13, 7}, 40, 20, {-3, 1, 23, 15}},
      {"enlarged in blocks up to the row's end", 37, 5, {0, 0, 37, 5}, 101, 11, {0, 0, 101, 11}},
      {"the same sizes, other columns", 37, 5, {0, 0, 37, 5}, 101, 11, {-5, 0, 96, 11}},
      {"the same sizes, starting and ending inside blocks", 37, 5, {0, 0, 37, 5}, 50, 11, {-5, 0, 96, 11}},
      {"one destination column fewer", 37, 5, {0, 0, 37, 5}, 100, 11, {0, 0, 100, 11}},
      {"one source column fewer", 37, 5, {0, 0, 36, 5}, 100, 11, {0, 0, 100, 11}},
      {"another source window", 37, 5, {3, 1, 37, 5}, 101, 11, {0, 0, 101, 11}},
      // Whole multiples, where rows that repeat are made together; every width here but 16
      // leaves the rows' pitch wider than their pixels.
      {"twice, odd sizes, inside larger surfaces", 9, 7, {1, 1, 8, 6}, 21, 13, {3, 2, 17, 12}},
      {"twice, even sizes", 16, 8, {0, 0, 16, 8}, 32, 16, {0, 0, 32, 16}},
      {"twice, cut at an odd row and column", 11, 9, {0, 0, 11, 9}, 20, 17, {-1, -3, 21, 15}},
      {"twice across, three times down", 10, 4, {0, 0, 10, 4}, 23, 14, {1, 1, 21, 13}},
      {"twice across, the same height", 6, 5, {0, 0, 6, 5}, 12, 5, {0, 0, 12, 5}},
      {"three times down, not a whole factor across", 7, 3, {0, 0, 7, 3}, 19, 9, {0, 0, 19, 9}},
      {"one column stretched along rows twice as high", 9, 6, {4, 0, 5, 6}, 45, 14, {3, 1, 40, 13}},
      {"one column stretched, cut at an odd row", 9, 6, {8, 0, 9, 6}, 30, 12, {2, -1, 30, 11}},
  };
  for (const BltCase& c : cases) {
    SCOPED_TRACE(c.what);
    VornGFX gfx(16, 16, 32, 1, 2);
    IDirectDrawSurface7* source = nullptr;
    IDirectDrawSurface7* destination = nullptr;
    gfx.CreateSurface(std::uint16_t(c.sourceWidth), std::uint16_t(c.sourceHeight), &source);
    gfx.CreateSurface(std::uint16_t(c.destinationWidth), std::uint16_t(c.destinationHeight), &destination);
    FillDistinct(source);
    gfx.ClearSurf(Untouched, destination);
    gfx.Blt(c.destinationRect, destination, c.sourceRect, source);
    ExpectRule(c, source, destination);
    gfx.ReleaseSurface(destination);
    gfx.ReleaseSurface(source);
  }
}

// The two-surface form: the whole source onto the whole back buffer by the same rule, and a
// few pixels worked out by hand. At exactly twice the size every pixel is doubled; 300
// columns over 800 put source column (2x + 1) * 300 / 1600 at column x.
TEST_F(Blt, WholeSurfacesFollowTheRuleOverTheWholeBackBuffer) {
  struct Sample {
    int x, y, sourceX, sourceY;
  };
  const struct {
    int width, height;
    std::vector<Sample> samples;
  } cases[] = {
      {400, 300, {{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 1, 1, 0}, {799, 599, 399, 299}, {401, 300, 200, 150}}},
      {300,
       300,
       {{0, 0, 0, 0}, {2, 1, 0, 0}, {3, 2, 1, 1}, {5, 3, 2, 1}, {799, 599, 299, 299}, {400, 300, 150, 150}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    VornGFX gfx(800, 600, 32, 1, 2);
    IDirectDrawSurface7* source = nullptr;
    gfx.CreateSurface(std::uint16_t(c.width), std::uint16_t(c.height), &source);
    FillDistinct(source);
    gfx.Blt(gfx.BackBuffer, source);
    ExpectRule({"whole", c.width, c.height, {0, 0, c.width, c.height}, 800, 600, {0, 0, 800, 600}}, source,
               gfx.BackBuffer);
    for (const Sample& s : c.samples) {
      EXPECT_EQ(test::PixelAt(*gfx.BackBuffer, s.x, s.y), test::PixelAt(*source, s.sourceX, s.sourceY))
          << s.x << ", " << s.y;
    }
    gfx.ReleaseSurface(source);
  }
}

// Several column ranges of the same rows, as a copy around a hole in the picture makes
// them, each through the same kept plan: ranges within a block, across blocks from and to
// the middle of one, at the row's ends, in a rectangle that does not start at its
// surface's column 0; nothing outside the ranges changes.
TEST(ScaleNearest, ColumnRangesOfARowFollowTheRule) {
  const struct {
    int sourceWidth, sourceHeight, left, top, width, height;
    std::vector<std::pair<int, int>> ranges;  // [first, end) of each range, in order
  } cases[] = {
      {300, 300, 0, 0, 800, 600, {{0, 3}, {5, 13}, {13, 21}, {29, 371}, {400, 403}, {411, 797}, {797, 800}}},
      {300, 300, 0, 0, 800, 600, {{0, 392}, {409, 800}}},
      {37, 5, 3, 2, 101, 11, {{1, 7}, {9, 15}, {17, 40}, {44, 101}}},
      {37, 5, 3, 2, 101, 11, {{0, 101}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.sourceWidth) + " onto " + std::to_string(c.width));
    std::vector<std::uint32_t> source(std::size_t(c.sourceWidth) * c.sourceHeight);
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = std::uint32_t(i);
    const int pitch = c.left + c.width + 5;
    std::vector<std::uint32_t> destination(std::size_t(pitch) * (c.top + c.height + 1), Untouched);
    const display::PixelRect from{reinterpret_cast<std::uint8_t*>(source.data()),
                                  4 * c.sourceWidth,
                                  0,
                                  0,
                                  c.sourceWidth,
                                  c.sourceHeight};
    const display::PixelRect to{
        reinterpret_cast<std::uint8_t*>(destination.data()), 4 * pitch, c.left, c.top, c.width, c.height};
    for (const auto& [first, end] : c.ranges) display::ScaleNearest(from, to, first, end, 0, c.height);
    int wrong = 0;
    for (int y = 0; y < c.top + c.height + 1; ++y) {
      for (int x = 0; x < pitch; ++x) {
        const int column = x - c.left, row = y - c.top;
        bool inRange = false;
        for (const auto& [first, end] : c.ranges) inRange |= column >= first && column < end;
        const std::uint32_t expected =
            inRange && row >= 0 && row < c.height
                ? source[std::size_t(display::NearestSource(row, c.sourceHeight, c.height)) * c.sourceWidth +
                         std::size_t(display::NearestSource(column, c.sourceWidth, c.width))]
                : Untouched;
        if (destination[std::size_t(y) * pitch + x] != expected && ++wrong <= 3)
          ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex
                        << destination[std::size_t(y) * pitch + x] << ", expected " << expected;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

// The row bounds that the row-by-row copies use: the first destination row of each source
// row, by its definition, for whole factors and others, enlarging and reducing.
TEST(FirstTaking, IsTheFirstRowTakingTheSourceRowOrALaterOne) {
  const struct {
    int source, destination;
  } sizes[] = {{300, 600}, {7, 7}, {5, 15}, {300, 800}, {37, 101}, {640, 480}, {1, 4}};
  for (const auto& size : sizes) {
    for (int row = 0; row <= size.source; ++row) {
      int first = 0;
      while (first < size.destination && display::NearestSource(first, size.source, size.destination) < row)
        ++first;
      EXPECT_EQ(display::FirstTaking(row, size.source, size.destination), first)
          << "source row " << row << " of " << size.source << " onto " << size.destination;
    }
  }
}

TEST_F(Blt, EmptyRectanglesAndSourcesOutsideTheirSurfaceCopyNothing) {
  VornGFX gfx(64, 64, 32, 1, 2);
  IDirectDrawSurface7* source = nullptr;
  gfx.CreateSurface(32, 32, &source);
  FillDistinct(source);
  gfx.ClearSurf(Untouched, gfx.BackBuffer);
  gfx.Blt(RECT{10, 10, 10, 20}, gfx.BackBuffer, RECT{0, 0, 32, 32}, source);
  gfx.Blt(RECT{0, 0, 64, 64}, gfx.BackBuffer, RECT{5, 5, 5, 9}, source);
#ifdef NDEBUG
  gfx.Blt(RECT{0, 0, 64, 64}, gfx.BackBuffer, RECT{0, 0, 33, 32}, source);
#else
  EXPECT_DEATH(gfx.Blt(RECT{0, 0, 64, 64}, gfx.BackBuffer, RECT{0, 0, 33, 32}, source),
               "inside the source surface");
#endif
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) ASSERT_EQ(test::PixelAt(*gfx.BackBuffer, x, y), Untouched);
  }
  gfx.ReleaseSurface(source);
}

}  // namespace
