// The environment settings and where a frame is placed on the screen.
#include "display/settings.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "display/fit.h"

namespace {

// Runs tables of inputs through the settings reader, the monitor check and the two placement
// functions, and compares the results with values worked out by hand. Read puts a map in place of
// the process environment, so the real variables don't affect the tests; it passes on the message
// from ReadSettings, which is empty on success. The list from AllSettings is the reference for two
// further checks: its defaults must read back as a fresh Settings, and the documentation must name
// the same settings. FitFrame and PlanScaling take plain numbers, so no screen is needed.
std::string Read(const std::map<std::string, std::string>& environment, display::Settings* settings) {
  return display::ReadSettings(
      [&](const char* name) {
        // An unset name gives null, as getenv does. The pointer from c_str stays valid through the
        // call because the caller's map outlives it.
        auto it = environment.find(name);
        return it == environment.end() ? nullptr : it->second.c_str();
      },
      settings);
}

TEST(Settings, DefaultsAreFullScreenSyncedSharpAndFilledOnTheFirstMonitor) {
  display::Settings settings;
  EXPECT_EQ(Read({}, &settings), "");
  EXPECT_FALSE(settings.windowed);
  EXPECT_TRUE(settings.vsync);
  EXPECT_EQ(settings.filter, display::Filter::Sharp);
  EXPECT_EQ(settings.scale, display::Scale::Fit);
  EXPECT_EQ(settings.monitor, 0);
}

TEST(Settings, KnownValuesAreTaken) {
  display::Settings settings;
  EXPECT_EQ(Read({{"VORNGFX_WINDOWED", "1"},
                  {"VORNGFX_VSYNC", "0"},
                  {"VORNGFX_FILTER", "linear"},
                  {"VORNGFX_SCALE", "integer"},
                  {"VORNGFX_DISPLAY", "2"}},
                 &settings),
            "");
  EXPECT_TRUE(settings.windowed);
  EXPECT_FALSE(settings.vsync);
  EXPECT_EQ(settings.filter, display::Filter::Linear);
  EXPECT_EQ(settings.scale, display::Scale::Integer);
  EXPECT_EQ(settings.monitor, 2);
  // The same object is reused and holds Linear at this point, so "sharp" has to change it although
  // it is the default.
  for (auto [name, filter] :
       {std::pair{"sharp", display::Filter::Sharp}, {"nearest", display::Filter::Nearest}}) {
    EXPECT_EQ(Read({{"VORNGFX_FILTER", name}}, &settings), "");
    EXPECT_EQ(settings.filter, filter) << name;
  }
  EXPECT_EQ(Read({{"VORNGFX_SCALE", "fit"}}, &settings), "");
  EXPECT_EQ(settings.scale, display::Scale::Fit);
}

TEST(Settings, UnknownValuesAreNamedInTheMessage) {
  // One bad value per case. The monitor numbers cover a minus sign, letters after a digit and a
  // value beyond a 32-bit int; "Sharp" shows that the words are case-sensitive.
  const std::map<std::string, std::string> cases[] = {
      {{"VORNGFX_WINDOWED", "yes"}},  {{"VORNGFX_VSYNC", "off"}},    {{"VORNGFX_FILTER", "smooth"}},
      {{"VORNGFX_DISPLAY", "-1"}},    {{"VORNGFX_DISPLAY", "1st"}},  {{"VORNGFX_DISPLAY", "99999999999"}},
      {{"VORNGFX_SCALE", "stretch"}}, {{"VORNGFX_FILTER", "Sharp"}},
  };
  for (const auto& environment : cases) {
    display::Settings settings;
    std::string message = Read(environment, &settings);
    // Each map holds a single pair, so begin() is the setting under test, and the message must
    // quote it whole, as in VORNGFX_VSYNC=off.
    const auto& [name, value] = *environment.begin();
    EXPECT_NE(message.find(name + "=" + value), std::string::npos) << message;
  }
}

TEST(Settings, AMonitorThatIsNotThereIsNamedWithTheCount) {
  // Valid numbers run from 0 to monitors - 1: with three monitors 2 is the last good one, while
  // with one monitor 1 is already refused. A count of zero or below gets its own message, whatever
  // the number chosen.
  const struct {
    int monitor;
    int monitors;
    const char* message;
  } cases[] = {
      {0, 1, ""},
      {2, 3, ""},
      {1, 1, "VORNGFX_DISPLAY=1: there is only one monitor, number 0"},
      {3, 2, "VORNGFX_DISPLAY=3: there are only 2 monitors, counted from 0"},
      {0, 0, "VORNGFX_DISPLAY=0: the screen reports no monitor"},
      {0, -1, "VORNGFX_DISPLAY=0: the screen reports no monitor"},  // SDL's error
  };
  for (const auto& example : cases) {
    display::Settings settings;
    settings.monitor = example.monitor;
    EXPECT_EQ(display::MonitorProblem(settings, example.monitors), example.message)
        << example.monitor << " of " << example.monitors;
  }
}

TEST(Settings, EveryDefaultIsAValueTheSettingTakesAndTheOneAFreshSettingsHas) {
  const display::Settings fresh;
  for (const display::Setting& setting : display::AllSettings()) {
    // A new object for each setting, with that one variable set, so a default that reads as
    // anything else shows up as a difference from the untouched Settings.
    display::Settings read;
    EXPECT_EQ(Read({{setting.name, setting.byDefault}}, &read), "") << setting.name;
    // All five fields are compared, which also catches a setting that changes a field other than
    // its own. A field added to Settings is checked here only once it is in both ties.
    EXPECT_EQ(std::tie(read.windowed, read.vsync, read.filter, read.scale, read.monitor),
              std::tie(fresh.windowed, fresh.vsync, fresh.filter, fresh.scale, fresh.monitor))
        << setting.name << "=" << setting.byDefault;
  }
}

// The setting names a text mentions.
std::set<std::string> SettingsNamedIn(const std::filesystem::path& file) {
  // A file that can't be opened leaves the text empty and so gives an empty set, which then
  // differs from the table for the files that must name every setting.
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  const std::string content = text.str();
  std::set<std::string> names;
  const std::string prefix = "VORNGFX_";
  // Searching on from at + 1 finds every mention; the set drops the repeats.
  for (std::size_t at = content.find(prefix); at != std::string::npos; at = content.find(prefix, at + 1)) {
    // The name runs on through capitals and underscores, so VORNGFX_VSYNC=0 yields VORNGFX_VSYNC.
    // A digit or small letter ends it, and a bare prefix counts as a name of its own. The cast is
    // needed because isupper is undefined for negative chars, such as UTF-8 bytes where char is
    // signed.
    std::size_t end = at + prefix.size();
    while (end < content.size() &&
           (std::isupper(static_cast<unsigned char>(content[end])) || content[end] == '_'))
      ++end;
    names.insert(content.substr(at, end - at));
  }
  return names;
}

TEST(Settings, TheReadmeAndTheDemosManualPagesNameExactlyTheSettingsThereAre) {
  std::set<std::string> table;
  for (const display::Setting& setting : display::AllSettings()) table.insert(setting.name);
  const std::filesystem::path root = SOURCE_DIR;
  // These files must name the whole table, no more and no less. They are matched by file name
  // alone, so a page that is renamed or newly describes the settings needs its entry here.
  const std::set<std::string> describing = {"README.md", "quovaintro.1.in", "quovablobs.1.in"};
  std::vector<std::filesystem::path> files = {root / "README.md"};
  for (const auto& entry : std::filesystem::directory_iterator(root / "install/man"))
    files.push_back(entry.path());
  for (const std::filesystem::path& file : files) {
    const std::set<std::string> named = SettingsNamedIn(file);
    if (describing.count(file.filename().string()) != 0) {
      EXPECT_EQ(named, table) << file;
    } else {
      // Other pages may name some settings or none, but not one that the table lacks.
      for (const std::string& name : named) EXPECT_EQ(table.count(name), 1u) << file << " names " << name;
    }
  }
}

TEST(FitFrame, KeepsTheAspectCentresAndPrefersWholeSteps) {
  struct Case {
    int frameWidth, frameHeight, outputWidth, outputHeight;
    // When true, the frame grows only by whole multiples, unless it doesn't fit even once; then it
    // shrinks by a fraction.
    bool integerSteps;
    display::ScreenRect expected;
  };
  // The smaller of the two ratios decides. For 640 x 480 on 1920 x 1080 they are 3 and 2.25: whole
  // steps give 2, so 1280 x 960 with bars of 320 and 60, otherwise 1440 x 1080 with bars of 240.
  // Fractions are dropped: 800 x 600 on 1000 x 500 is 666.67 wide, taken as 666, and the 475 rows
  // left over in the last case put the top at 237.
  const Case cases[] = {
      {640, 480, 1920, 1080, true, {320, 60, 1280, 960}},   // twice fits, three times not
      {640, 480, 1920, 1080, false, {240, 0, 1440, 1080}},  // smooth: fills the height
      {800, 600, 1024, 768, true, {112, 84, 800, 600}},     // once, bars all round
      {800, 600, 1920, 1080, false, {240, 0, 1440, 1080}},  // the common monitor: filled in height
      {800, 600, 1920, 1080, true, {560, 240, 800, 600}},   // whole steps: only once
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

TEST(PlanScaling, SharpEnlargesToTheCoveringWholeMultipleThenFilters) {
  using display::Filter;
  using display::Scale;
  struct Case {
    int frameWidth, frameHeight, outputWidth, outputHeight;
    Filter filter;
    Scale scale;
    display::ScreenRect place;
    // The enlargement made before the final scaling step; 1 means there is none. Sharp rounds the
    // ratio up, so 1.8 gives 2 and 2.25 gives 3.
    int wholeFactor;
    bool linearFilter;
  };
  // At an exact multiple the plan has factor 1 and no filter, since one unfiltered step already
  // gives even pixels; SharpScaler::Factor() reports 2 for the same 1600 x 1200 output. In the
  // last case 900 / 600 = 1.5 sets the size, 1200 x 900, and leaves (3000 - 1200) / 2 = 900
  // columns at each side.
  const Case cases[] = {
      // 800 x 600 on 1080p: doubled to 1600 x 1200, reduced to 1440 x 1080.
      {800, 600, 1920, 1080, Filter::Sharp, Scale::Fit, {240, 0, 1440, 1080}, 2, true},
      {800, 600, 1920, 1080, Filter::Nearest, Scale::Fit, {240, 0, 1440, 1080}, 1, false},
      {800, 600, 1920, 1080, Filter::Linear, Scale::Fit, {240, 0, 1440, 1080}, 1, true},
      {800, 600, 1920, 1080, Filter::Sharp, Scale::Integer, {560, 240, 800, 600}, 1, false},
      // 640 x 480 on 1080p: 2.25 times, so three times first.
      {640, 480, 1920, 1080, Filter::Sharp, Scale::Fit, {240, 0, 1440, 1080}, 3, true},
      {640, 480, 1920, 1080, Filter::Sharp, Scale::Integer, {320, 60, 1280, 960}, 1, false},
      // An exact multiple needs no filter; neither does the frame's own size.
      {800, 600, 1600, 1200, Filter::Sharp, Scale::Fit, {0, 0, 1600, 1200}, 1, false},
      {800, 600, 800, 600, Filter::Sharp, Scale::Fit, {0, 0, 800, 600}, 1, false},
      // Just above the frame's size: doubled, then reduced a lot.
      {800, 600, 1024, 768, Filter::Sharp, Scale::Fit, {0, 0, 1024, 768}, 2, true},
      // Smaller than the frame: only reduced, smoothly.
      {800, 600, 640, 480, Filter::Sharp, Scale::Fit, {0, 0, 640, 480}, 1, true},
      // A window made wide: the height decides, bars left and right.
      {800, 600, 3000, 900, Filter::Sharp, Scale::Fit, {900, 0, 1200, 900}, 2, true},
  };
  for (const Case& c : cases) {
    const display::ScalePlan plan =
        display::PlanScaling(c.frameWidth, c.frameHeight, c.outputWidth, c.outputHeight, c.filter, c.scale);
    const display::ScreenRect& r = plan.place;
    EXPECT_TRUE(r.x == c.place.x && r.y == c.place.y && r.width == c.place.width &&
                r.height == c.place.height && plan.wholeFactor == c.wholeFactor &&
                plan.linearFilter == c.linearFilter)
        << c.frameWidth << "x" << c.frameHeight << " on " << c.outputWidth << "x" << c.outputHeight
        << " filter " << int(c.filter) << " scale " << int(c.scale) << ": got " << r.x << "," << r.y << " "
        << r.width << "x" << r.height << " factor " << plan.wholeFactor << " linear " << plan.linearFilter;
  }
}

}  // namespace
