// The song that ships beside the intro, as the intro's player hears it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/music/headless.h"
#include "testing/temporary_folder.h"
#include "tools/make-assets/song/composition.h"
#include "tools/make-assets/song/levels.h"
#include "tools/make-assets/song/mod_file.h"

namespace {

// The literals are joined at compile time, so SHIPPED_DATA_DIR has to expand to a string literal.
constexpr const char* ShippedSong = SHIPPED_DATA_DIR "/quova.mod";

TEST(ShippedSong, IsWhatTheGeneratorWrites) {
  const std::string file = test::ReadFile(ShippedSong);
  const std::vector<std::uint8_t> shipped(file.begin(), file.end());
  const std::vector<std::uint8_t> made = song::EncodeMod(song::Compose().mod);
  // Composing twice tells a generator that varies from run to run apart from a shipped file that
  // is merely out of date.
  EXPECT_EQ(made, song::EncodeMod(song::Compose().mod)) << "the generator is not deterministic";
  // A plain truth check, so a mismatch prints the advice and not both byte lists.
  EXPECT_TRUE(shipped == made) << "run make-song " << ShippedSong << " and commit the result";
}

TEST(ShippedSong, FourChannelsOnePassAsLongAsTheTimelineBelowMinusOneDbfs) {
  const song::Composition composition = song::Compose();
  const auto levels = song::MeasureSong(ShippedSong, composition);
  ASSERT_TRUE(levels.has_value());
  EXPECT_EQ(levels->channels, 4);
  // The same length and peak limits that make-song applies, here applied to the shipped file.
  EXPECT_NEAR(levels->durationSeconds, song::SongRows * song::SecondsPerRow, 0.01);
  EXPECT_LT(levels->peakDb, -1.0);
  ASSERT_EQ(levels->sections.size(), composition.sections.size());
  for (const song::SectionLevels& section : levels->sections) {
    // Catches a section that is silent or nearly so; full silence measures minus infinity and
    // fails as well.
    EXPECT_GT(section.rmsDb, -30.0) << section.name << " at " << section.startSeconds << " s";
  }
}

// The energy follows the pictures: a sparse opening, the cubes fullest, the scroller calmer
// than the driving sections but fuller than the opening.
TEST(ShippedSong, EnergyFollowsThePhases) {
  const song::Composition composition = song::Compose();
  const auto levels = song::MeasureSong(ShippedSong, composition);
  ASSERT_TRUE(levels.has_value());
  const auto& sections = levels->sections;
  ASSERT_EQ(sections.size(), song::Cues.size() + 1);
  // Looks a section up by name and takes the first match. A missing name marks the test as failed,
  // so the 0.0 returned after it cannot let a wrong name pass.
  const auto rms = [&sections](std::string_view name) {
    for (const song::SectionLevels& section : sections)
      if (section.name == name) return section.rmsDb;
    ADD_FAILURE() << "no section " << name;
    return 0.0;
  };
  for (const song::SectionLevels& section : sections) {
    if (section.name != "opening" && section.name != "scroller") {
      // 3 dB is about twice the power, so each of the fuller sections must stand clearly above the
      // opening.
      EXPECT_GT(section.rmsDb, rms("opening") + 3) << section.name;
    }
    // Skipped by name, since a section cannot be quieter than itself.
    if (section.name != "cubes") {
      EXPECT_LT(section.rmsDb, rms("cubes")) << section.name;
    }
  }
  EXPECT_GT(rms("scroller"), rms("opening"));
  // The scroller lies between two bounds: above the opening, yet more than 2 dB below the drive.
  EXPECT_LT(rms("scroller"), rms("drive") - 2);
}

TEST(ShippedSong, SoundsFromItsFirstRow) {
  const auto rendered = music::RenderSongOnce(ShippedSong, song::CheckRate);
  ASSERT_TRUE(rendered.has_value());
  // Counted in floats, two to a frame: 2 * 44100 / 10 = 8820, or 4410 frames.
  const std::size_t tenthOfASecond = 2 * song::CheckRate / 10;
  // Stops the test here if the render is too short, because the loop below reads that many values
  // unchecked.
  ASSERT_GE(rendered->stereo.size(), tenthOfASecond);
  float peak = 0;
  for (std::size_t i = 0; i < tenthOfASecond; ++i) peak = std::max(peak, std::abs(rendered->stereo[i]));
  EXPECT_GT(peak, 0.05f);
}

}  // namespace
