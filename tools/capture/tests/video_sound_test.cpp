/*
 * Checks the arithmetic that turns a float stereo mix into a sound track: the fade at the end, the
 * conversion to 24-bit values and the count of sound frames due before a video frame. The
 * comparisons are exact, because the lossless export test relies on these same functions to
 * predict every decoded sample.
 */
#include "tools/capture/video_sound.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(VideoSound, TheLastSecondFallsToSilenceWhateverTheSplit) {
  const struct {
    std::int64_t total;
    std::int64_t frame;
    float level;
  } cases[] = {
      {96000, 0, 1.0f},
      {96000, 47999, 1.0f},
      {96000, 48000, 1.0f},  // the first frame of the last second keeps its whole level
      {96000, 48001, float(47999.0 / 48000.0)},
      {96000, 72000, 0.5f},
      {96000, 95999, float(1.0 / 48000.0)},
      {100, 0, 1.0f},  // a track shorter than a second fades over all of it
      {100, 99, 0.01f},
  };
  for (const auto& c : cases) {
    std::vector<float> whole(std::size_t(2 * c.total), 0.5f);
    capture::FadeOutEnd(whole.data(), std::size_t(c.total), 0, c.total);
    EXPECT_EQ(whole[std::size_t(2 * c.frame)], 0.5f * c.level) << c.total << " frames, frame " << c.frame;
    EXPECT_EQ(whole[std::size_t(2 * c.frame + 1)], 0.5f * c.level) << c.total << " frames, frame " << c.frame;
    float piece[2] = {0.5f, 0.5f};
    // One frame faded alone, with its position passed as the start, must equal the same frame of
    // the whole buffer, since the export fades the sound one video frame at a time.
    capture::FadeOutEnd(piece, 1, c.frame, c.total);
    EXPECT_EQ(piece[0], whole[std::size_t(2 * c.frame)]) << "frame " << c.frame << " on its own";
  }
}

TEST(VideoSound, SamplesBecomeRoundedClamped24BitValuesInTheTopBits) {
  const struct {
    float sample;
    std::int32_t pcm;
  } cases[] = {
      {0.0f, 0},
      {0.5f, 4194304 * 256},
      {-1.0f, -8388608 * 256},
      {1.0f, 8388607 * 256},  // full scale is one step past the largest value
      {2.0f, 8388607 * 256},
      {-3.0f, -8388608 * 256},
      {1.4f / 8388608, 1 * 256},
      {1.6f / 8388608, 2 * 256},
      {-1.6f / 8388608, -2 * 256},
  };
  // The divisor 8388608 is 2^23, so 1.4 steps round to 1 and 1.6 to 2; the factor 256 then moves
  // the value into the upper 24 of the 32 bits.
  for (const auto& c : cases) EXPECT_EQ(capture::ToPcm24(c.sample), c.pcm) << c.sample;
}

TEST(VideoSound, EachFrameOwnsTheSoundOfItsTime) {
  EXPECT_EQ(capture::SoundFramesBefore(1, 60), 800);
  EXPECT_EQ(capture::SoundFramesBefore(6300, 60), 105 * 48000);
  EXPECT_EQ(capture::SoundFramesBefore(1, 7), 6857);  // 48000 / 7, rounded down
  EXPECT_EQ(capture::SoundFramesBefore(7, 7), 48000);
}

}  // namespace
