// Sharp scaling of a frame onto a larger or smaller output: where it lands, whole
// multiples as plain pixel copies, the linear step on a hand-worked case, crispness that
// plain linear filtering would not give, black bars written over whatever was there,
// scaling inside the bars alone, a band of rows at a time or only what a change reaches,
// and every instruction set against the plain rule at odd and screen sizes.
#include "display/sharp_scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Picture {
  int width;
  int height;
  int pitch;  // in pixels
  std::vector<std::uint32_t> pixels;

  Picture(int w, int h, int padding = 0, std::uint32_t fill = 0)
      : width(w), height(h), pitch(w + padding), pixels(std::size_t(pitch) * h, fill) {}
  std::uint32_t& At(int x, int y) { return pixels[std::size_t(y) * pitch + x]; }
  std::uint8_t* Bits() { return reinterpret_cast<std::uint8_t*>(pixels.data()); }
};

Picture Scaled(Picture& frame, int width, int height, int padding = 0,
               display::SharpScaler::Vectors vectors = display::SharpScaler::Widest()) {
  Picture output(width, height, padding, 0xABABABAB);  // stale memory: every pixel must be written
  display::SharpScaler(frame.width, frame.height, width, height)
      .Scale(frame.Bits(), frame.pitch * 4, output.Bits(), output.pitch * 4, vectors);
  return output;
}

// Where output pixel i of a fitted size samples the frame enlarged k times, by the rule
// itself: at u = (i + 1/2) * k * size / fitted - 1/2, between enlarged pixels floor(u) and
// the next (the last one at the far edge), the next one's weight the fraction rounded to
// 256ths (a whole 256 moving on to the next pair).
struct Sample {
  int first;  // frame pixels
  int second;
  int weight;
};

Sample SampleAt(int i, int size, int k, int fitted) {
  const long long enlarged = 1LL * size * k;
  const long long twice = (2LL * i + 1) * enlarged - fitted;  // 2 * fitted * u
  long long low = twice / (2LL * fitted);
  const long long rest = twice - low * 2 * fitted;  // the fraction, in 2 * fitted ths
  long long weight = (rest * 512 + 2LL * fitted) / (4LL * fitted);
  if (weight == 256) ++low, weight = 0;
  const int first = int(low / k);
  const int second = int(std::min(low + 1, enlarged - 1) / k);
  return {first, second, first == second ? 0 : int(weight)};
}

// Each byte (256 - wy) * ((256 - wx) * a + wx * b) + wy * ((256 - wx) * c + wx * d),
// rounded at 65536ths.
std::uint32_t Blend(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, int wx, int wy) {
  std::uint32_t pixel = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const auto byte = [&](std::uint32_t p) { return int(p >> shift & 0xFF); };
    const int upper = (256 - wx) * byte(a) + wx * byte(b);
    const int lower = (256 - wx) * byte(c) + wx * byte(d);
    pixel |= std::uint32_t(((256 - wy) * upper + wy * lower + 32768) >> 16) << shift;
  }
  return pixel;
}

TEST(SharpScale, FitsTheFrameWithItsAspectAndTheSmallestCoveringMultiple) {
  const struct {
    int frameWidth, frameHeight, outputWidth, outputHeight;
    display::ScreenRect placement;
    int factor;
  } cases[] = {
      {800, 600, 1920, 1080, {240, 0, 1440, 1080}, 2},  // bars left and right
      {640, 480, 1920, 1080, {240, 0, 1440, 1080}, 3},  // 2.25 needs 3
      {800, 600, 1600, 1200, {0, 0, 1600, 1200}, 2},    // a whole multiple
      {800, 600, 800, 600, {0, 0, 800, 600}, 1},
      {800, 600, 400, 400, {0, 50, 400, 300}, 1},  // smaller: bars above and below
      {640, 480, 1280, 720, {160, 0, 960, 720}, 2},
  };
  for (const auto& c : cases) {
    display::SharpScaler scaler(c.frameWidth, c.frameHeight, c.outputWidth, c.outputHeight);
    const display::ScreenRect at = scaler.Placement();
    EXPECT_EQ((std::vector<int>{at.x, at.y, at.width, at.height}),
              (std::vector<int>{c.placement.x, c.placement.y, c.placement.width, c.placement.height}))
        << c.outputWidth << "x" << c.outputHeight;
    EXPECT_EQ(scaler.Factor(), c.factor) << c.outputWidth << "x" << c.outputHeight;
  }
}

TEST(SharpScale, WholeMultiplesAndTheSameSizeCopyPixels) {
  Picture frame(5, 3, 2);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) frame.At(x, y) = std::uint32_t(0x10203 * (y * 5 + x + 1));
  }
  for (int factor : {1, 2, 3}) {
    Picture output = Scaled(frame, 5 * factor, 3 * factor, 1);
    int wrong = 0;
    for (int y = 0; y < output.height; ++y) {
      for (int x = 0; x < output.width; ++x) wrong += output.At(x, y) != frame.At(x / factor, y / factor);
    }
    EXPECT_EQ(wrong, 0) << "factor " << factor;
    EXPECT_EQ(output.At(output.width, 0), 0xABABABABu) << "the row padding is not the picture's";
  }
}

TEST(SharpScale, TwoColumnsOntoThreeBlendOnlyTheMiddleOne) {
  // Enlarged to 4 columns (black, black, white, white), sampled at 3 centres: 1/6, 3/2, 17/6.
  Picture frame(2, 2);
  frame.At(1, 0) = frame.At(1, 1) = 0xFFFFFF;
  Picture output = Scaled(frame, 3, 3);
  for (int y = 0; y < 3; ++y) {
    EXPECT_EQ(output.At(0, y), 0x000000u);
    EXPECT_EQ(output.At(1, y), 0x808080u);
    EXPECT_EQ(output.At(2, y), 0xFFFFFFu);
  }
}

TEST(SharpScale, StripesStayCrispWhereLinearFilteringWouldGreyThemAll) {
  // One-pixel stripes at 1.8 times: plain linear filtering would blend nearly every
  // column; enlarging first leaves more than half of them pure black or white.
  Picture frame(800, 600);
  for (int y = 0; y < 600; ++y) {
    for (int x = 1; x < 800; x += 2) frame.At(x, y) = 0xFFFFFF;
  }
  Picture output = Scaled(frame, 1920, 1080);
  int pure = 0;
  for (int x = 240; x < 240 + 1440; ++x) pure += output.At(x, 500) == 0 || output.At(x, 500) == 0xFFFFFF;
  EXPECT_GT(pure, 1440 / 2);
  for (int y : {0, 539, 1079}) {
    EXPECT_EQ(output.At(239, y), 0u) << "left bar";
    EXPECT_EQ(output.At(1680, y), 0u) << "right bar";
    EXPECT_EQ(output.At(240, y), 0u) << "first frame column";
    EXPECT_EQ(output.At(1679, y), 0xFFFFFFu) << "last frame column";
  }
}

TEST(SharpScale, BarsAreBlackAndTheTopByteIsCleared) {
  Picture frame(4, 4, 0, 0xFF123456);
  Picture output = Scaled(frame, 10, 6);  // fitted 6 x 6 at x = 2
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 10; ++x) {
      EXPECT_EQ(output.At(x, y), x >= 2 && x < 8 ? 0x123456u : 0u) << x << "," << y;
    }
  }
}

TEST(SharpScale, ScalingInsideLeavesTheBarsAndWritesWhatAWholeScaleWrites) {
  Picture frame(37, 23);
  std::mt19937 random(3);
  for (std::uint32_t& pixel : frame.pixels) pixel = std::uint32_t(random());
  for (const auto& [width, height] : {std::pair{101, 40}, std::pair{60, 59}}) {  // bars at the sides, above
    const Picture whole = Scaled(frame, width, height, 1);
    Picture inside(width, height, 1, 0xABABABAB);
    display::SharpScaler scaler(frame.width, frame.height, width, height);
    scaler.ScaleInsideRows(frame.Bits(), frame.pitch * 4, inside.Bits(), inside.pitch * 4, 0, height);
    const display::ScreenRect at = scaler.Placement();
    int wrong = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const bool within = x >= at.x && x < at.x + at.width && y >= at.y && y < at.y + at.height;
        const std::uint32_t pixel = inside.pixels[std::size_t(y) * inside.pitch + x];
        wrong += pixel != (within ? whole.pixels[std::size_t(y) * whole.pitch + x] : 0xABABABABu);
      }
    }
    EXPECT_EQ(wrong, 0) << width << "x" << height;
  }
}

// Each band in memory of its own that holds only its rows, so that a row written outside
// the band would land outside that memory, where the sanitizers see it.
TEST(SharpScale, BandsOfAnyHeightPutTogetherAreTheWholeScale) {
  Picture frame(37, 23);
  std::mt19937 random(5);
  for (std::uint32_t& pixel : frame.pixels) pixel = std::uint32_t(random());
  for (const auto& [width, height] : {std::pair{101, 40}, std::pair{60, 59}, std::pair{160, 97}}) {
    const Picture whole = Scaled(frame, width, height);
    const display::SharpScaler scaler(frame.width, frame.height, width, height);
    for (int bandRows : {1, 2, 7, 16, height - 1, height}) {
      Picture together(width, height);
      for (int first = 0; first < height; first += bandRows) {
        const int rows = std::min(bandRows, height - first);
        Picture band(width, rows, 0, 0xABABABAB);
        scaler.ScaleRows(frame.Bits(), frame.pitch * 4, band.Bits(), band.pitch * 4, first, rows);
        std::copy(band.pixels.begin(), band.pixels.end(),
                  together.pixels.begin() + std::ptrdiff_t(first) * width);
      }
      EXPECT_EQ(together.pixels, whole.pixels) << width << "x" << height << " in bands of " << bandRows;
    }
  }
}

// Scaling again only the output rows that the changed frame rows reach, over the output of
// the frame before, gives the whole scale of the changed frame.
TEST(SharpScale, RowsThatAChangeReachesAreAllThatItChanges) {
  const struct {
    int frameWidth, frameHeight, outputWidth, outputHeight;
  } sizes[] = {{37, 23, 101, 40}, {37, 23, 60, 59}, {800, 600, 1920, 1080}, {50, 40, 31, 25}};
  std::mt19937 random(11);
  for (const auto& size : sizes) {
    const int last = size.frameHeight - 1;
    for (const auto& [first, end] :
         {std::pair{0, 0}, std::pair{last, last}, std::pair{3, 5}, std::pair{0, last}}) {
      Picture frame(size.frameWidth, size.frameHeight);
      for (std::uint32_t& pixel : frame.pixels) pixel = std::uint32_t(random());
      Picture output = Scaled(frame, size.outputWidth, size.outputHeight);
      for (int y = first; y <= end; ++y)
        for (int x = 0; x < frame.width; ++x) frame.At(x, y) = std::uint32_t(random());
      const display::SharpScaler scaler(frame.width, frame.height, size.outputWidth, size.outputHeight);
      const display::SharpScaler::Rows reached = scaler.OutputRowsReached(first, end);
      scaler.ScaleInsideRows(frame.Bits(), frame.pitch * 4, output.Bits() + reached.first * output.pitch * 4,
                             output.pitch * 4, reached.first, reached.end - reached.first);
      EXPECT_EQ(output.pixels, Scaled(frame, size.outputWidth, size.outputHeight).pixels)
          << size.frameWidth << "x" << size.frameHeight << " onto " << size.outputWidth << "x"
          << size.outputHeight << ", frame rows " << first << " to " << end;
    }
  }
}

TEST(SharpScale, EveryInstructionSetFollowsThePlainRuleAtOddSizes) {
  const struct {
    int frameWidth, frameHeight, outputWidth, outputHeight;
  } cases[] = {
      {800, 600, 1024, 768},  // the common full screen: 1.28 times
      {800, 600, 1023, 767},  {37, 23, 101, 59},
      {17, 29, 53, 97},       {1, 1, 7, 5},
      {1, 3, 9, 8},           {2, 2, 9, 9},
      {50, 40, 21, 33},       /* reduced: steps of 2 and 3 columns */ {50, 40, 31, 25},
      {13, 7, 39, 22},        {5, 3, 17, 11},
      {640, 480, 1366, 768},  /* full HD and 4K screens */ {800, 600, 1920, 1080},
      {800, 600, 3840, 2160},
  };
  using Vectors = display::SharpScaler::Vectors;
  std::vector<Vectors> sets = {Vectors::None};
  if (display::SharpScaler::Widest() != Vectors::None) sets.push_back(Vectors::Sse2);
  if (display::SharpScaler::Widest() == Vectors::Avx2) sets.push_back(Vectors::Avx2);
  std::mt19937 random(7);
  for (const auto& c : cases) {
    Picture frame(c.frameWidth, c.frameHeight, 3);
    for (std::uint32_t& pixel : frame.pixels) pixel = std::uint32_t(random());  // top bytes set too
    display::SharpScaler scaler(c.frameWidth, c.frameHeight, c.outputWidth, c.outputHeight);
    const display::ScreenRect at = scaler.Placement();
    const int k = scaler.Factor();
    Picture expected(c.outputWidth, c.outputHeight);
    for (int y = 0; y < at.height; ++y) {
      const Sample v = SampleAt(y, c.frameHeight, k, at.height);
      for (int x = 0; x < at.width; ++x) {
        const Sample u = SampleAt(x, c.frameWidth, k, at.width);
        expected.At(at.x + x, at.y + y) =
            Blend(frame.At(u.first, v.first), frame.At(u.second, v.first), frame.At(u.first, v.second),
                  frame.At(u.second, v.second), u.weight, v.weight);
      }
    }
    for (Vectors vectors : sets) {
      const Picture output = Scaled(frame, c.outputWidth, c.outputHeight, 2, vectors);
      int wrong = 0;
      std::string first;
      for (int y = 0; y < c.outputHeight; ++y) {
        for (int x = 0; x < c.outputWidth; ++x) {
          const bool same = output.pixels[std::size_t(y) * output.pitch + x] == expected.At(x, y);
          if (!same && wrong++ == 0) first = std::to_string(x) + "," + std::to_string(y);
        }
      }
      EXPECT_EQ(wrong, 0) << c.frameWidth << "x" << c.frameHeight << " onto " << c.outputWidth << "x"
                          << c.outputHeight << " with instruction set " << int(vectors) << ", first at "
                          << first;
    }
  }
}

}  // namespace
