// The intro run for real: a window on an X server of each test's own, sound through SDL's
// disk driver, Escape to end it.
#include "testing/real_window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "display/VornGFX.h"
#include "headless/start.h"
#include "testing/golden_frame.h"
#include "testing/pixels.h"
#include "testing/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

class IntroForReal : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(screen.Started()) << "Xvfb did not start"; }

  // The shipped data, less the files named.
  void CopyData(const std::vector<std::string>& leaveOut = {}) {
    for (const auto& entry : fs::directory_iterator(SHIPPED_DATA_DIR)) {
      const std::string name = entry.path().filename();
      if (std::find(leaveOut.begin(), leaveOut.end(), name) == leaveOut.end())
        fs::copy_file(entry.path(), folder.Path(name));
    }
  }

  // The intro, started in the folder with those changes to its environment.
  test::Command Intro(const test::Environment& environment) const {
    return {INTRO_PATH, {}, environment, folder.Root()};
  }

  test::PrivateScreen screen{1024, 768};
  test::TemporaryFolder folder;
};

// The invitation as the intro loads it, for comparing with the screen.
std::vector<std::uint32_t> InvitationPicture() {
  headless::StartLayers();
  VornGFX gfx(800, 600, 32, 1, 2);
  IDirectDrawSurface7* surface = nullptr;
  gfx.CreateSurface(400, 300, &surface);
  gfx.LoadJPEG(SHIPPED_DATA_DIR "/invites.jpg", surface);
  std::vector<std::uint32_t> pixels(400 * 300);
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x) pixels[y * 400 + x] = test::PixelAt(*surface, x, y);
  gfx.ReleaseSurface(surface);
  return pixels;
}

TEST_F(IntroForReal, OpensItsWindowWipesInTheInvitationPlaysTheSongAndClosesOnEscape) {
  CopyData();
  const std::string audio = folder.Path("audio.raw");
  // Whole-factor scaling, so that every frame pixel can be compared with the picture.
  test::WindowedProgram intro(
      Intro({{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", audio}, {"VORNGFX_SCALE", "integer"}}));
  const std::string window = intro.WaitForWindow("Zefa/KRB", 10);
  ASSERT_FALSE(window.empty()) << "no window titled Zefa/KRB; errors: " << intro.Errors();

  // Within a few seconds the wipe has brought in more than twenty columns; further right
  // every row repeats the edge column until the edge passes.
  const std::vector<std::uint32_t> invitation = InvitationPicture();
  test::Screenshot shot;
  int left = 0, top = 0, scale = 1;
  const auto screen = [&](int pictureX, int pictureY) {
    return shot.At(left + 2 * scale * pictureX, top + 2 * scale * pictureY);
  };
  const auto wipedIn = [&] {
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < 20; ++x)
        if (screen(x, y) != invitation[y * 400 + x]) return false;
    return true;
  };
  bool comingIn = false;
  for (int attempt = 0; attempt < 50 && !comingIn; ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto taken = test::TakeScreenshot(window);
    ASSERT_TRUE(taken.has_value()) << "xwd took no screenshot";
    shot = *taken;
    // Full screen keeps the 800 x 600 frame's shape, centred, at a whole-number scale here.
    scale = std::min(shot.width / 800, shot.height / 600);
    ASSERT_GE(scale, 1) << "the test screen is smaller than the frame";
    left = (shot.width - 800 * scale) / 2;
    top = (shot.height - 600 * scale) / 2;
    comingIn = wipedIn();
  }
  ASSERT_TRUE(comingIn) << "the invitation's first twenty columns never showed";
  for (int y = 0; y < 300; ++y)
    for (int x = 300; x < 400; ++x) ASSERT_EQ(screen(x, y), screen(399, y)) << x << "," << y;
  EXPECT_EQ(shot.At(0, 0), 0u) << "black around the frame";

  ASSERT_TRUE(test::PressKey(window, "Escape"));
  const std::optional<int> status = intro.WaitForExit(5);
  ASSERT_TRUE(status.has_value()) << "still running 5 s after Escape";
  EXPECT_EQ(*status, 0) << intro.Errors();

  // The disk driver writes the mix as 32-bit float stereo.
  std::ifstream file(audio, std::ios::binary);
  std::vector<float> samples((fs::file_size(audio) + 3) / 4);
  file.read(reinterpret_cast<char*>(samples.data()), std::streamsize(samples.size() * 4));
  ASSERT_GT(samples.size(), 44100u) << "less than half a second of sound was written";
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::fabs(sample));
  EXPECT_GT(peak, 0.05f) << "the song did not play";
  EXPECT_LE(peak, 1.0f);
}

// Without its song, or without a sound device, the pictures run as ever, with no message.
TEST_F(IntroForReal, WithoutItsSongOrASoundDeviceRunsSilentAndClosesCleanly) {
  CopyData({"quova.mod"});
  const test::Environment withoutSong = {{"SDL_AUDIODRIVER", "dummy"}};
  const test::Environment withoutDevice = {{"QUOVAINTRO_SONG", SHIPPED_DATA_DIR "/quova.mod"},
                                           {"SDL_AUDIODRIVER", "alsa"},
                                           {"AUDIODEV", "no-such-sound-device"}};
  for (const auto& environment : {withoutSong, withoutDevice}) {
    test::WindowedProgram intro(Intro(environment));
    const std::string window = intro.WaitForWindow("Zefa/KRB", 10);
    ASSERT_FALSE(window.empty()) << intro.Errors();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_TRUE(test::PressKey(window, "Escape"));
    const std::optional<int> status = intro.WaitForExit(5);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, 0);
    EXPECT_EQ(intro.Errors(), "");
  }
}

// The default on the most common monitor: the frame fills the height, 1440 x 1080 in the
// middle, black bars left and right, and shows the picture scaled up.
TEST_F(IntroForReal, FullScreenOnA1080pMonitorCovers1440x1080) {
  test::PrivateScreen monitor(1920, 1080);
  ASSERT_TRUE(monitor.Started()) << "Xvfb did not start";
  CopyData();
  test::WindowedProgram intro(Intro({{"SDL_AUDIODRIVER", "dummy"}}));
  const std::string window = intro.WaitForWindow("Zefa/KRB", 10);
  ASSERT_FALSE(window.empty()) << intro.Errors();

  // Wait for the wipe to bring in the invitation's first columns at the frame's left edge.
  const std::vector<std::uint32_t> invitation = InvitationPicture();
  test::Screenshot shot;
  for (int attempt = 0; attempt < 50; ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto taken = test::TakeScreenshot(window);
    ASSERT_TRUE(taken.has_value());
    shot = *taken;
    if (shot.At(240 + 18, 540) != 0 && shot.At(240 + 18, 540) == invitation[150 * 400 + 5]) break;
  }
  // The check of square pixels below looks at the first twenty picture columns: from here
  // the wipe, two columns a tick, needs at most 0.4 s more to bring them all in.
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  const auto later = test::TakeScreenshot(window);
  ASSERT_TRUE(later.has_value());
  shot = *later;
  ASSERT_EQ(shot.width, 1920);
  ASSERT_EQ(shot.height, 1080);
  const std::string png = test::OutputPath("fullscreen-1920x1080.png");
  EXPECT_TRUE(test::WritePng(png, {shot.width, shot.height, shot.pixels})) << png;

  int firstColumn = shot.width, lastColumn = -1, firstRow = shot.height, lastRow = -1;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      if (shot.At(x, y) == 0) continue;
      firstColumn = std::min(firstColumn, x);
      lastColumn = std::max(lastColumn, x);
      firstRow = std::min(firstRow, y);
      lastRow = std::max(lastRow, y);
    }
  }
  EXPECT_EQ(firstColumn, 240) << "see " << png;
  EXPECT_EQ(lastColumn, 1679) << "see " << png;
  EXPECT_EQ(firstRow, 0) << "see " << png;
  EXPECT_EQ(lastRow, 1079) << "see " << png;

  // Where the invitation shows (its first twenty columns), most screen pixels are exactly
  // the picture's pixel under them: square pixels, only their edges blended.
  int exact = 0, compared = 0;
  for (int y = 0; y < 1080; ++y) {
    for (int x = 240; x < 240 + 72; ++x, ++compared) {
      const int pictureX = (x - 240) * 400 / 1440, pictureY = y * 300 / 1080;
      exact += shot.At(x, y) == invitation[pictureY * 400 + pictureX];
    }
  }
  EXPECT_GT(exact, compared / 2) << exact << " of " << compared << "; see " << png;

  ASSERT_TRUE(test::PressKey(window, "Escape"));
  const std::optional<int> status = intro.WaitForExit(5);
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(*status, 0) << intro.Errors();
}

TEST_F(IntroForReal, WithoutAPictureStopsWithAMessageNamingIt) {
  CopyData({"glim3.jpg"});
  test::WindowedProgram intro(Intro({{"SDL_AUDIODRIVER", "dummy"}}));
  const std::optional<int> status = intro.WaitForExit(10);
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(*status, 1);
  EXPECT_NE(intro.Errors().find("glim3.jpg"), std::string::npos) << intro.Errors();
}

}  // namespace
