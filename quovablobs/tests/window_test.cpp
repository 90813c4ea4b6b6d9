// The real program in a real window: started on an X server of the test's own, looked at
// with xwd and driven with xdotool.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "testing/real_window.h"

namespace {

TEST(RealWindow, ShowsBlueBlobsFullScreenAndEndsOnEscape) {
  test::PrivateScreen ownScreen(1024, 768);
  ASSERT_TRUE(ownScreen.Started()) << "Xvfb did not start";
  test::WindowedProgram program({QUOVABLOBS_PATH, {}, {{"VORNGFX_WINDOWED", test::Unset}}});
  const std::string window = program.WaitForWindow("Simple Window \\.\\.\\.ayta", 20);
  ASSERT_FALSE(window.empty()) << "no window titled \"Simple Window ...ayta\" appeared; the program said: "
                               << program.Errors();

  // Frames keep coming; the first look may be at a window not yet drawn.
  std::optional<test::Screenshot> shot;
  long blue = 0;
  for (int attempt = 0; attempt < 100 && blue == 0; ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    shot = test::TakeScreenshot(window);
    blue = shot ? std::count_if(shot->pixels.begin(), shot->pixels.end(),
                                [](std::uint32_t p) { return (p & 0xFF) != 0; })
                : 0;
  }
  ASSERT_TRUE(shot.has_value()) << "xwd gave no readable dump of window " << window;
  EXPECT_GT(blue, 1000) << "no blue blobs in the window";
  EXPECT_TRUE(std::none_of(shot->pixels.begin(), shot->pixels.end(), [](std::uint32_t p) {
    return (p & 0xFFFF00) != 0;
  })) << "the blobs are shades of blue only";

  // Full screen: the window covers the screen, and the 640 x 480 frame fills it with its
  // aspect kept: black bars at the sides of a screen wider than 4:3.
  const auto screen = test::ScreenSize();
  ASSERT_TRUE(screen.has_value()) << "xdotool does not report the screen's size";
  const auto [screenWidth, screenHeight] = *screen;
  EXPECT_EQ(shot->width, screenWidth);
  EXPECT_EQ(shot->height, screenHeight);
  if (screenWidth * 3 > screenHeight * 4) {
    EXPECT_EQ(shot->At(0, 0), 0u) << "the bar at the left is black";
  }

  ASSERT_TRUE(test::PressKey(window, "Escape"));
  const std::optional<int> status = program.WaitForExit(5);
  ASSERT_TRUE(status.has_value()) << "still running 5 s after Escape";
  EXPECT_EQ(*status, 0) << program.Errors();
}

TEST(RealWindow, WithoutAScreenStopsWithOneMessage) {
  test::WindowedProgram program(
      {QUOVABLOBS_PATH,
       {},
       {{"DISPLAY", ":65000"}, {"WAYLAND_DISPLAY", test::Unset}, {"SDL_VIDEODRIVER", test::Unset}}});
  const std::optional<int> status = program.WaitForExit(10);
  ASSERT_TRUE(status.has_value()) << "still running without a screen";
  EXPECT_EQ(*status, 1);
  const std::string message = program.Errors();
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
  EXPECT_EQ(message.rfind("quovablobs: cannot open the screen (DISPLAY=:65000)", 0), 0u) << message;
}

}  // namespace
