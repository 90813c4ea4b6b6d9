/*
 * Checks the mixer that renders a song into memory without an audio device. Each test loads the
 * shipped song, pulls interleaved stereo floats through Mix, and compares the samples or measures
 * their peak with Loudest.
 */
#include "platform/music/offline_mix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/music/music.h"

namespace {

constexpr const char* ShippedSong = SHIPPED_DATA_DIR "/quova.mod";

constexpr int Rate = 48000;

std::vector<float> Mix(FMUSIC_MODULE* song, const std::vector<std::size_t>& reads) {
  music::OfflineMix mix(song, Rate);
  std::vector<float> samples;
  for (std::size_t frames : reads) {
    // The fill value lies far outside normal samples, so frames that Read leaves unwritten show up
    // as a mismatch or a peak of 7.
    std::vector<float> part(frames * 2, -7.0f);
    mix.Read(frames, part.data());
    samples.insert(samples.end(), part.begin(), part.end());
  }
  return samples;
}

float Loudest(const std::vector<float>& samples, std::size_t first, std::size_t end) {
  float loudest = 0;
  for (std::size_t i = first; i < end; ++i) loudest = std::max(loudest, std::fabs(samples[i]));
  return loudest;
}

TEST(OfflineMix, TheSameSamplesHoweverTheReadsAreSplitAtTheSongsVolume) {
  FMUSIC_MODULE* whole = FMUSIC_LoadSong(ShippedSong);
  FMUSIC_MODULE* pieces = FMUSIC_LoadSong(ShippedSong);
  FMUSIC_MODULE* half = FMUSIC_LoadSong(ShippedSong);
  ASSERT_TRUE(whole && pieces && half);
  FMUSIC_SetMasterVolume(half, 50);

  const std::vector<float> once = Mix(whole, {6 * Rate});
  // The first five reads add up to 7624 frames, so the last one completes the same 288000 frames
  // as the single read.
  const std::vector<float> split = Mix(pieces, {1, 799, 800, 5000, 1024, 6 * Rate - 7624});
  const std::vector<float> quieter = Mix(half, {6 * Rate});
  EXPECT_EQ(split, once);
  EXPECT_GT(Loudest(once, 0, once.size()), 0.1f);
  int wrong = 0;
  // Halving a float only lowers its exponent, so exact comparison works here.
  for (std::size_t i = 0; i < once.size(); ++i) wrong += quieter[i] != once[i] * 0.5f;
  EXPECT_EQ(wrong, 0);
  for (FMUSIC_MODULE* song : {whole, pieces, half}) FMUSIC_FreeSong(song);
}

TEST(OfflineMix, TheSongLoopsAndNoSongIsSilence) {
  FMUSIC_MODULE* song = FMUSIC_LoadSong(ShippedSong);
  ASSERT_NE(song, nullptr);
  const std::size_t seconds = 110;  // past the end of one pass of the song
  const std::vector<float> samples = Mix(song, {seconds * Rate});
  // Two floats per frame: the last five seconds start at index 105 * 48000 * 2 = 10080000.
  EXPECT_GT(Loudest(samples, (seconds - 5) * Rate * 2, samples.size()), 0.1f);
  FMUSIC_FreeSong(song);
  EXPECT_EQ(Loudest(Mix(nullptr, {1000}), 0, 2000), 0.0f);
}

}  // namespace
