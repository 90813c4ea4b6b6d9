// Sharp scaling of a frame onto a larger or smaller output: where it lands, whole
// multiples as plain pixel copies, the linear step on a hand-worked case, crispness that
// plain linear filtering would not give, and black bars written over whatever was there.
#include "display/sharp_scale.h"

#include <gtest/gtest.h>

#include <cstdint>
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

Picture Scaled(Picture& frame, int width, int height, int padding = 0) {
  Picture output(width, height, padding, 0xABABABAB);  // stale memory: every pixel must be written
  display::SharpScaler(frame.width, frame.height, width, height)
      .Scale(frame.Bits(), frame.pitch * 4, output.Bits(), output.pitch * 4);
  return output;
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

}  // namespace
