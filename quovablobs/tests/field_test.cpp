// The field: the values the program is known for, and every pixel of whole frames against
// the computation written out the plain way.
#include "quovablobs/field.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "display/frame_hash.h"
#include "display/headless.h"
#include "quovablobs/blobs.h"
#include "quovablobs/headless/blob_frames.h"
#include "testing/pixels.h"

namespace quovablobs {
namespace {

// Draws the frame for `frame` and returns the field it shows and the back buffer's hash.
struct Drawn {
  std::vector<std::uint32_t> field;  // 320 x 240, the top-left pixel of each 2 x 2 block
  std::uint64_t hash;                // of the 640 x 480 back buffer
};

Drawn Shown(const IDirectDrawSurface7& back) {
  Drawn drawn;
  for (int y = 0; y < FieldHeight; ++y) {
    for (int x = 0; x < FieldWidth; ++x) drawn.field.push_back(test::PixelAt(back, 2 * x, 2 * y));
  }
  drawn.hash = display::FrameHash(back);
  return drawn;
}

Drawn DrawFrame(std::int32_t frame) {
  BlobFrames blobs;
  return Shown(blobs.Render(frame));
}

// The field exactly as the program describes it: a float quotient per blob and pixel,
// truncated, summed, clamped.
std::vector<std::uint32_t> ReferenceField(std::int32_t t, float gain = 40000.0f) {
  int centreY[10];
  for (int i = 0; i < 10; ++i) centreY[i] = int(std::sin(double(i) * double(t) * 0.1) * 100 + 120);
  std::vector<std::uint32_t> field;
  for (int y = 0; y < 240; ++y) {
    for (int x = 0; x < 320; ++x) {
      int s = 0;
      for (int i = 0; i < 10; ++i) {
        int cx = 10 + 32 * i;
        std::int32_t d = (centreY[i] - y) * (centreY[i] - y) + (cx - x) * (cx - x) + 1;
        s += int(gain / float(d));
      }
      field.push_back(std::uint32_t(s > 255 ? 255 : s));
    }
  }
  return field;
}

// The reference field doubled onto 640 x 480, hashed like a frame.
std::uint64_t ReferenceHash(const std::vector<std::uint32_t>& field) {
  std::vector<std::uint32_t> frame;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) frame.push_back(field[std::size_t(y / 2 * 320 + x / 2)]);
  }
  IDirectDrawSurface7 surface;
  surface.width = 640;
  surface.height = 480;
  surface.pitch = 640 * 4;
  surface.bits = reinterpret_cast<std::uint8_t*>(frame.data());
  return display::FrameHash(surface);
}

TEST(Field, CentreRowsAtTheFirstTwoFrames) {
  int rows[BlobCount];
  BlobRows(0, rows);
  for (int i = 0; i < BlobCount; ++i) EXPECT_EQ(rows[i], 120) << "blob " << i;
  BlobRows(1, rows);
  const int expected[BlobCount] = {120, 129, 139, 149, 158, 167, 176, 184, 191, 198};
  for (int i = 0; i < BlobCount; ++i) EXPECT_EQ(rows[i], expected[i]) << "blob " << i;
}

TEST(Field, KnownValues) {
  const struct {
    std::int32_t frame;
    int x, y;
    std::uint32_t value;
  } cases[] = {
      {0, 0, 0, 8},                                                // the exact quotients add up to about 13.1
      {0, 319, 239, 7},    {0, 319, 120, 113}, {0, 10, 120, 255},  // a single quotient is 40000 here
      {1, 10, 120, 255},                                           // blob 0 never moves
      {977, 10, 120, 255},
  };
  for (const auto& c : cases) {
    Drawn drawn = DrawFrame(c.frame);
    EXPECT_EQ(drawn.field[std::size_t(c.y * 320 + c.x)], c.value)
        << "frame " << c.frame << " at (" << c.x << ", " << c.y << ")";
  }
}

TEST(Field, WholeFramesMatchThePlainComputation) {
  for (std::int32_t frame : {0, 1, 2, 3, 10, 31, 63, 64, 100, 629, 1000, 12345, 1000000, INT_MAX - 1}) {
    Drawn drawn = DrawFrame(frame);
    std::vector<std::uint32_t> reference = ReferenceField(frame);
    ASSERT_EQ(drawn.field, reference) << "frame " << frame;
    EXPECT_EQ(drawn.hash, ReferenceHash(reference)) << "frame " << frame;
  }
}

TEST(Field, GoldenFrames) {
  // Each reviewed once as a PNG from `capture blobs --frames 0,100 --png DIR`.
  EXPECT_EQ(DrawFrame(0).hash, 0x50d068f4f4b39cc5ull);    // ten blobs in a row across the middle
  EXPECT_EQ(DrawFrame(100).hash, 0xcbedc968b67f2905ull);  // scattered, two of them merging
}

TEST(Field, StartUpBuildsTheFieldFromTheGainAsItStands) {
  for (float gain : {40000.0f, 2500.0f, 123456.0f, 40000.0f}) {
    const IDirectDrawSurface7* back = nullptr;
    StartHeadless([&](int, const IDirectDrawSurface7& frame) { back = &frame; });
    FieldGain = gain;
    InitBlobs();
    RunState = 1;
    FrameCount = 17;
    RenderFrame();
    ASSERT_NE(back, nullptr) << "the frame ends with a Flip";
    EXPECT_EQ(Shown(*back).field, ReferenceField(17, gain)) << "gain " << gain;
    ShutdownBlobs();
  }
}

TEST(Field, TheHeadlessStartBringsBackTheGainAtLoad) {
  FieldGain = 2500.0f;
  EXPECT_EQ(DrawFrame(17).field, ReferenceField(17)) << "a gain left by an earlier run does not carry over";
}

TEST(Field, FrameCountAdvancesOnePerFrame) {
  StartHeadless();
  InitBlobs();
  RunState = 1;
  for (int i = 0; i < 3; ++i) RenderFrame();
  EXPECT_EQ(FrameCount, 3);
  ShutdownBlobs();
}

// After 2^31 - 1 frames the count wraps to the most negative, a defined step (the
// sanitizer build stops on a signed overflow), and the frames go on from there.
TEST(Field, FrameCountWrapsAfterTheLargest) {
  StartHeadless();
  InitBlobs();
  RunState = 1;
  FrameCount = INT_MAX;
  RenderFrame();
  EXPECT_EQ(FrameCount, INT_MIN);
  ShutdownBlobs();
  for (std::int32_t frame : {INT_MAX, INT_MIN}) EXPECT_EQ(DrawFrame(frame).field, ReferenceField(frame));
}

}  // namespace
}  // namespace quovablobs
