// The shipped song's stereo image, alike in two independent players: each channel as far to
// its side in libxmp as in libopenmpt at the intro's separation, and the mix balanced
// between left and right, in the whole song and in each of its sections.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "testing/temporary_folder.h"
#include "tools/make-assets/song/composition.h"
#include "tools/make-assets/song/tests/song_players.h"

namespace {

constexpr int Rate = 22050;
constexpr double ChannelTolerance = 1.0;  // dB between the players
constexpr double SongImbalance = 1.0;     // dB
constexpr double SectionImbalance = 3.0;  // dB

const std::string& Song() {
  static const std::string song = test::ReadFile(SHIPPED_DATA_DIR "/quova.mod");
  return song;
}

// How much louder the left is than the right over frames [begin, end), in dB.
double LeftOverRight(const test::Stereo& stereo, std::size_t begin, std::size_t end) {
  double left = 0, right = 0;
  for (std::size_t frame = begin; frame < end && 2 * frame + 1 < stereo.size(); ++frame) {
    left += double(stereo[2 * frame]) * stereo[2 * frame];
    right += double(stereo[2 * frame + 1]) * stereo[2 * frame + 1];
  }
  EXPECT_GT(left + right, 0) << "silence";
  return 10 * std::log10(left / right);
}

TEST(StereoBalance, EachChannelSitsAlikeInBothPlayers) {
  const test::SongPlayer& openmpt = test::SongPlayers[0];
  const test::SongPlayer& xmp = test::SongPlayers[1];
  for (int channel = 0; channel < 4; ++channel) {
    const test::Stereo ours = openmpt.playOnce(Song(), Rate, channel);
    const test::Stereo theirs = xmp.playOnce(Song(), Rate, channel);
    ASSERT_FALSE(ours.empty() || theirs.empty());
    EXPECT_NEAR(LeftOverRight(theirs, 0, theirs.size() / 2), LeftOverRight(ours, 0, ours.size() / 2),
                ChannelTolerance)
        << "channel " << channel << ": libxmp against libopenmpt";
  }
}

class MixBalance : public testing::TestWithParam<test::SongPlayer> {};

TEST_P(MixBalance, LeftAndRightAlikeInTheSongAndEachSection) {
  const test::Stereo stereo = GetParam().playOnce(Song(), Rate, -1);
  ASSERT_FALSE(stereo.empty());
  EXPECT_NEAR(LeftOverRight(stereo, 0, stereo.size() / 2), 0.0, SongImbalance);
  const song::Composition composition = song::Compose();
  const auto frameAt = [](int row) { return std::size_t(std::llround(row * song::SecondsPerRow * Rate)); };
  for (std::size_t i = 0; i < composition.sections.size(); ++i) {
    const int end = i + 1 < composition.sections.size() ? composition.sections[i + 1].row : song::SongRows;
    EXPECT_NEAR(LeftOverRight(stereo, frameAt(composition.sections[i].row), frameAt(end)), 0.0,
                SectionImbalance)
        << composition.sections[i].name;
  }
}

INSTANTIATE_TEST_SUITE_P(Players, MixBalance, testing::ValuesIn(test::SongPlayers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
