// The song that ships beside the intro, as the intro's player hears it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/music/headless.h"
#include "testing/temporary_folder.h"
#include "tools/make-assets/song/composition.h"
#include "tools/make-assets/song/levels.h"
#include "tools/make-assets/song/mod_file.h"

namespace {

constexpr const char* ShippedSong = SHIPPED_DATA_DIR "/quova.mod";

TEST(ShippedSong, IsWhatTheGeneratorWrites) {
  const std::string file = test::ReadFile(ShippedSong);
  const std::vector<std::uint8_t> shipped(file.begin(), file.end());
  const std::vector<std::uint8_t> made = song::EncodeMod(song::Compose().mod);
  EXPECT_EQ(made, song::EncodeMod(song::Compose().mod)) << "the generator is not deterministic";
  EXPECT_TRUE(shipped == made) << "run make-song " << ShippedSong << " and commit the result";
}

TEST(ShippedSong, FourChannelsLongEnoughNeverClipsNoSilentSection) {
  const song::Composition composition = song::Compose();
  const auto levels = song::MeasureSong(ShippedSong, composition);
  ASSERT_TRUE(levels.has_value());
  EXPECT_EQ(levels->channels, 4);
  EXPECT_GE(levels->durationSeconds, 90.0);
  EXPECT_LT(levels->peakDb, 0.0);
  EXPECT_EQ(levels->sections.size(), composition.mod.order.size());
  for (const song::SectionLevels& section : levels->sections) {
    EXPECT_GT(section.rmsDb, -30.0) << section.name << " at " << section.startSeconds << " s";
  }
}

TEST(ShippedSong, SoundsFromItsFirstRow) {
  const auto rendered = music::RenderSongOnce(ShippedSong, song::CheckRate);
  ASSERT_TRUE(rendered.has_value());
  const std::size_t tenthOfASecond = 2 * song::CheckRate / 10;
  ASSERT_GE(rendered->stereo.size(), tenthOfASecond);
  float peak = 0;
  for (std::size_t i = 0; i < tenthOfASecond; ++i) peak = std::max(peak, std::abs(rendered->stereo[i]));
  EXPECT_GT(peak, 0.05f);
}

}  // namespace
