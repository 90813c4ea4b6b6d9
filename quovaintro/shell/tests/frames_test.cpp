// Whole intro frames with the shipped pictures, and the pixel facts behind them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/frame_hash.h"
#include "display/scale.h"
#include "quovaintro/headless/intro_frames.h"
#include "quovaintro/shell/primitives.h"
#include "quovaintro/shell/program_state.h"
#include "testing/golden_frame.h"
#include "testing/pixels.h"

namespace {

// Reviewed frames: each was looked at once as a PNG. The ticks run in this order in one
// intro, so the wobble's trails and the cubes' angle carry over as in the program.
struct Golden {
  std::uint32_t tick;
  std::uint64_t hash;
};
constexpr Golden Goldens[] = {
    {0, 0xa3aa70e0f95f4425},    {1, 0x8159c7f82b7b3cdd},    {200, 0xfd13c64824a5ddd5},
    {201, 0x7abd0124b7727ba5},  {249, 0x91f0e44476ca7e7d},  {250, 0x32398ef4dd763ea7},
    {300, 0x6c90f4ac684edcb9},  {350, 0x2bf050200a5e1325},  {351, 0x780a70ca3463740c},
    {400, 0x57cc2490789df60c},  {454, 0x5ec8957d38639b4e},  {455, 0x2bf050200a5e1325},
    {456, 0x2bf050200a5e1325},  {457, 0x90b9cd1c3f20fe3d},  {507, 0x9cb25d6358744a75},
    {508, 0x6c4e298e90e19b25},  {571, 0x4584bbb5398ebac5},  {650, 0x4842a972774bac85},
    {749, 0xbd6a3f74574aa635},  {750, 0x93fa8c50340c52e9},  {849, 0x7fb0ca24fd28012d},
    {850, 0xc6d1e274bd64274f},  {1000, 0x4d99088ce7a63419}, {1199, 0x3ab3c384fdfbfe25},
    {1200, 0x2bf050200a5e1325}, {1500, 0x262f6dfeb132de05}, {2099, 0x3a82fb7c02b1ee6d},
};

TEST(IntroFrames, GoldenFramesAtTheTicksThatMatter) {
  IntroFrames intro(SHIPPED_DATA_DIR);
  for (const Golden& golden : Goldens) {
    const std::string name = "intro-" + std::to_string(golden.tick);
    EXPECT_EQ(test::CompareWithGoldenHash(intro.Render(golden.tick), golden.hash, name), "")
        << "tick " << golden.tick
        << " (compare with: capture intro --ticks ... --png DIR on the reviewed commit)";
  }
}

// Runs of consecutive ticks across phase boundaries, each from a fresh start-up, every
// frame drawn in order as the program draws them: one hash over the frames' hashes. They
// guard what only a run shows, such as the wobble's trails and the state that caches keep
// from one frame to the next.
struct GoldenRun {
  std::uint32_t first, last;
  std::uint64_t hash;
};
constexpr GoldenRun GoldenRuns[] = {
    {0, 260, 0x381288e6cc5334f5},      // wipe, fade, line fan
    {340, 470, 0x6d690b3aac0cd4e3},    // line fan, blobs, the black gap, pulse
    {560, 880, 0x8f89bc16467a3c55},    // pulse, wobble, iris, cubes
    {1190, 1210, 0x2f49adcac8b24dba},  // cubes, scroller
};

TEST(IntroFrames, GoldenRunsAcrossPhaseBoundaries) {
  for (const GoldenRun& run : GoldenRuns) {
    IntroFrames intro(SHIPPED_DATA_DIR);
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (std::uint32_t tick = run.first; tick <= run.last; ++tick) {
      const std::uint64_t frame = display::FrameHash(intro.Render(tick));
      for (int byte = 0; byte < 8; ++byte) hash = (hash ^ ((frame >> (8 * byte)) & 0xFF)) * 0x100000001b3u;
    }
    EXPECT_EQ(hash, run.hash) << "ticks " << run.first << ".." << run.last
                              << " (compare with: capture intro --ticks FIRST..LAST on the reviewed commit)";
  }
}

class IntroPixels : public ::testing::Test {
 protected:
  IntroFrames intro{SHIPPED_DATA_DIR};
};

TEST_F(IntroPixels, WipeStreaksTheEdgeColumnAndEndsWithThePicture) {
  intro.Render(0);
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x)
      ASSERT_EQ(test::PixelAt(*WipeSurf, x, y), test::PixelAt(*InviteSurf, 0, y)) << x << "," << y;

  intro.Render(1);
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x)
      ASSERT_EQ(test::PixelAt(*WipeSurf, x, y), test::PixelAt(*InviteSurf, x < 2 ? x : 2, y))
          << x << "," << y;

  const IDirectDrawSurface7& frame = intro.Render(200);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x)
      ASSERT_EQ(test::PixelAt(frame, x, y), test::PixelAt(*InviteSurf, x / 2, y / 2)) << x << "," << y;
}

TEST_F(IntroPixels, FadeScalesEveryChannelByItsTruncatedWeight) {
  struct Case {
    std::uint32_t tick;
    std::uint8_t channel, faded;
  };
  // 202/25 needs a * w in single precision, 211/150 the weight itself in single precision.
  for (const Case& c : {Case{201, 255, 249}, Case{225, 255, 127}, Case{249, 255, 5}, Case{249, 100, 2},
                        Case{201, 1, 0}, Case{249, 0, 0}, Case{202, 25, 24}, Case{211, 150, 116}}) {
    test::PixelAt(*InviteSurf, 7, 9) =
        std::uint32_t{c.channel} << 16 | std::uint32_t{c.channel} << 8 | c.channel;
    test::PixelAt(*InviteSurf, 8, 9) = c.channel;  // blue only
    intro.Render(c.tick);
    EXPECT_EQ(test::PixelAt(*FadeSurf, 7, 9), std::uint32_t{c.faded} * 0x010101u)
        << c.tick << " " << int{c.channel};
    EXPECT_EQ(test::PixelAt(*FadeSurf, 8, 9), c.faded) << c.tick << " " << int{c.channel};
  }
}

TEST_F(IntroPixels, LineFanTogglesItsColourAndEndsBlack) {
  struct Case {
    std::uint32_t tick, colour;
  };
  for (const Case& c :
       {Case{250, 0x0000C8FA}, Case{300, 0x009600FA}, Case{301, 0x009300F5}, Case{349, 0x00030005}}) {
    intro.Render(c.tick);
    long lit = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        const std::uint32_t pixel = test::PixelAt(*LineSurf, x, y);
        ASSERT_TRUE(pixel == 0 || pixel == c.colour) << c.tick << ": " << x << "," << y << " holds " << pixel;
        lit += pixel != 0;
      }
    EXPECT_GT(lit, 640 * 480 / 10) << c.tick;
  }
  const IDirectDrawSurface7& black = intro.Render(350);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) ASSERT_EQ(test::PixelAt(black, x, y), 0u) << x << "," << y;
}

TEST_F(IntroPixels, PulseStartsAsTheFirstPictureAndKeepsSharedChannels) {
  intro.Render(457);
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x)
      ASSERT_EQ(test::PixelAt(*PulseSurf, x, y), test::PixelAt(*Glim2Surf, x, y)) << x << "," << y;

  // Red and blue are shared by all three pictures; green is 0x10 in the first, 0x77 in the
  // partner up to 507 and 0 in the one after.
  struct Case {
    std::uint32_t tick;
    std::uint32_t green;
  };
  for (const Case& c :
       {Case{470, 0x77}, Case{495, 0x77}, Case{507, 17}, Case{508, 15}, Case{520, 0}, Case{571, 0}}) {
    test::PixelAt(*Glim2Surf, 3, 4) = 0x00AA1040;
    test::PixelAt(*Glim3Surf, 3, 4) = 0x00AA7740;
    test::PixelAt(*Glim1Surf, 3, 4) = 0x00AA0040;
    intro.Render(c.tick);
    EXPECT_EQ(test::PixelAt(*PulseSurf, 3, 4), 0x00AA0040u | c.green << 8) << c.tick;
  }
}

TEST_F(IntroPixels, IrisShowsTheCubesInsideItsCircleAndThePictureOutside) {
  // A white wobble source makes the picture stand apart from the black around the cubes,
  // none of which comes near the centre row's middle.
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x) test::PixelAt(*Glim1Surf, x, y) = 0x00FFFFFF;

  const IDirectDrawSurface7& first = intro.Render(750);
  EXPECT_EQ(test::PixelAt(first, 400, 300), 0u) << "radius 0: the centre pixel is the cubes'";
  EXPECT_EQ(test::PixelAt(first, 401, 300), 0x00FFFFFFu);
  EXPECT_EQ(test::PixelAt(first, 400, 299), 0x00FFFFFFu);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x)
      if (x != 400 || y != 300) {
        const int column = display::NearestSource(x, WobbleSurf->width, 800);
        const int row = display::NearestSource(y, WobbleSurf->height, 600);
        ASSERT_EQ(test::PixelAt(first, x, y), test::PixelAt(*WobbleSurf, column, row)) << x << "," << y;
      }

  const IDirectDrawSurface7& next = intro.Render(751);  // radius 5
  EXPECT_EQ(test::PixelAt(next, 405, 300), 0u) << "on the circle: the cubes'";
  EXPECT_EQ(test::PixelAt(next, 400, 295), 0u);
  EXPECT_EQ(test::PixelAt(next, 406, 300), 0x00FFFFFFu);
  EXPECT_EQ(test::PixelAt(next, 404, 304), 0x00FFFFFFu) << "32 > 25: outside";

  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 300; ++x) test::PixelAt(*WobbleSurf, x, y) = 0x00FFFFFF;  // margins keep this
  const IDirectDrawSurface7& last = intro.Render(849);                            // radius 495
  EXPECT_EQ(test::PixelAt(last, 0, 0), 0x00FFFFFFu) << "500 from the centre: the picture";
  EXPECT_EQ(test::PixelAt(last, 5, 300), 0u) << "395 from the centre: the cubes'";
}

TEST_F(IntroPixels, ScrollerWindowMovesOneStripRowPerTick) {
  const IDirectDrawSurface7& top = intro.Render(1200);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) ASSERT_EQ(test::PixelAt(top, x, y), 0u) << x << "," << y;

  const IDirectDrawSurface7& full = intro.Render(1500);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x)
      ASSERT_EQ(test::PixelAt(full, x, y), test::PixelAt(*ScrollerSurf, x / 2, y / 2)) << x << "," << y;

  const IDirectDrawSurface7& lower = intro.Render(1800);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x)
      ASSERT_EQ(test::PixelAt(lower, x, y), test::PixelAt(*ScrollerSurf, x / 2, 300 + y / 2))
          << x << "," << y;

  for (int x = 0; x < 400; ++x) test::PixelAt(*StripSurf, x, 899) = 0x00FFFFFF;  // the picture's last row
  const IDirectDrawSurface7& last = intro.Render(2099);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x)
      ASSERT_EQ(test::PixelAt(last, x, y), y < 2 ? 0x00FFFFFFu : 0u) << x << "," << y;

  const IDirectDrawSurface7& again = intro.Render(2100);
  EXPECT_EQ(display::FrameHash(again), display::FrameHash(intro.Render(1200))) << "a pass takes 900 ticks";
}

// The line fan keeps the set of pixels its lines light; moving the clip rectangle must
// light them anew, exactly as the lines themselves toggle them.
TEST_F(IntroPixels, LineFanLightsWhatItsLinesToggleAlsoAfterTheClipRectangleMoves) {
  const auto copy = [](const IDirectDrawSurface7* surface) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < surface->height; ++y)
      for (int x = 0; x < surface->width; ++x) pixels.push_back(test::PixelAt(*surface, x, y));
    return pixels;
  };
  const auto linesDrawn = [&](std::uint32_t colour) {
    Gfx->ClearSurf(0, 0, 0, LineSurf);
    Gfx->Lock(LineSurf);
    const auto red = std::uint8_t(colour >> 16), green = std::uint8_t(colour >> 8),
               blue = std::uint8_t(colour);
    for (std::uint16_t i = 0; i < 640; ++i)
      DrawLine(i, 0, 639 - i, 479, red, green, blue, Gfx->SurfBits, Gfx->SurfPitch);
    for (std::uint16_t i = 0; i < 480; ++i)
      DrawLine(0, i, 639, 479 - i, red, green, blue, Gfx->SurfBits, Gfx->SurfPitch);
    Gfx->UnLock(LineSurf);
    return copy(LineSurf);
  };
  struct Case {
    std::uint32_t tick, colour;
    std::int32_t clipMaxY;
  };
  for (const Case& c : {Case{300, 0x009600FA, 600}, Case{301, 0x009300F5, 240}, Case{302, 0x009000F0, 600}}) {
    ClipMaxY = c.clipMaxY;
    const IDirectDrawSurface7& frame = intro.Render(c.tick);
    const std::vector<std::uint32_t> shown = copy(LineSurf);
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x)
        ASSERT_EQ(test::PixelAt(frame, x, y), shown[std::size_t(display::NearestSource(y, 480, 600) * 640 +
                                                                display::NearestSource(x, 640, 800))])
            << c.tick << ": " << x << "," << y;
    EXPECT_EQ(shown, linesDrawn(c.colour)) << "tick " << c.tick << ", clip bottom " << c.clipMaxY;
  }
  ClipMaxY = 600;
}

}  // namespace
