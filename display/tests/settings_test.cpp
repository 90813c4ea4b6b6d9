// The environment settings and where a frame is placed on the screen.
#include "display/settings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "display/fit.h"

namespace {

std::string Read(const std::map<std::string, std::string>& environment, display::Settings* settings) {
  return display::ReadSettings(
      [&](const char* name) {
        auto it = environment.find(name);
        return it == environment.end() ? nullptr : it->second.c_str();
      },
      settings);
}

TEST(Settings, DefaultsAreFullScreenSyncedCrispOnTheFirstMonitor) {
  display::Settings settings;
  EXPECT_EQ(Read({}, &settings), "");
  EXPECT_FALSE(settings.windowed);
  EXPECT_TRUE(settings.vsync);
  EXPECT_FALSE(settings.linearFilter);
  EXPECT_EQ(settings.monitor, 0);
}

TEST(Settings, KnownValuesAreTaken) {
  display::Settings settings;
  EXPECT_EQ(Read({{"VORNGFX_WINDOWED", "1"},
                  {"VORNGFX_VSYNC", "0"},
                  {"VORNGFX_FILTER", "linear"},
                  {"VORNGFX_DISPLAY", "2"}},
                 &settings),
            "");
  EXPECT_TRUE(settings.windowed);
  EXPECT_FALSE(settings.vsync);
  EXPECT_TRUE(settings.linearFilter);
  EXPECT_EQ(settings.monitor, 2);
}

TEST(Settings, UnknownValuesAreNamedInTheMessage) {
  const std::map<std::string, std::string> cases[] = {
      {{"VORNGFX_WINDOWED", "yes"}}, {{"VORNGFX_VSYNC", "off"}},   {{"VORNGFX_FILTER", "smooth"}},
      {{"VORNGFX_DISPLAY", "-1"}},   {{"VORNGFX_DISPLAY", "1st"}}, {{"VORNGFX_DISPLAY", "99999999999"}},
  };
  for (const auto& environment : cases) {
    display::Settings settings;
    std::string message = Read(environment, &settings);
    const auto& [name, value] = *environment.begin();
    EXPECT_NE(message.find(name + "=" + value), std::string::npos) << message;
  }
}

TEST(FitFrame, KeepsTheAspectCentresAndPrefersWholeSteps) {
  struct Case {
    int frameWidth, frameHeight, outputWidth, outputHeight;
    bool integerSteps;
    display::ScreenRect expected;
  };
  const Case cases[] = {
      {640, 480, 1920, 1080, true, {320, 60, 1280, 960}},   // twice fits, three times not
      {640, 480, 1920, 1080, false, {240, 0, 1440, 1080}},  // smooth: fills the height
      {800, 600, 1024, 768, true, {112, 84, 800, 600}},     // once, bars all round
      {800, 600, 2560, 1440, true, {480, 120, 1600, 1200}},
      {800, 600, 640, 480, true, {0, 0, 640, 480}},     // smaller screen: shrunk to fit
      {800, 600, 1000, 500, true, {167, 0, 666, 500}},  // not even once in height
      {640, 480, 640, 480, false, {0, 0, 640, 480}},
      {640, 480, 700, 1000, false, {0, 237, 700, 525}},  // narrow: bars above and below
  };
  for (const Case& c : cases) {
    display::ScreenRect r =
        display::FitFrame(c.frameWidth, c.frameHeight, c.outputWidth, c.outputHeight, c.integerSteps);
    EXPECT_TRUE(r.x == c.expected.x && r.y == c.expected.y && r.width == c.expected.width &&
                r.height == c.expected.height)
        << c.frameWidth << "x" << c.frameHeight << " on " << c.outputWidth << "x" << c.outputHeight
        << ": got " << r.x << "," << r.y << " " << r.width << "x" << r.height;
  }
}

}  // namespace
