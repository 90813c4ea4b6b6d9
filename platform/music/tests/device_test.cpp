// Plays through SDL's disk audio driver, which writes what the device would hear to a file:
// 32-bit float stereo, as the layer opens its device.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/music/headless.h"
#include "platform/music/music.h"
#include "testing/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int Rate = 44100;
constexpr const char* ShippedSong = SHIPPED_DATA_DIR "/quova.mod";

class DiskAudio : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
    unsetenv("SDL_DISKAUDIODELAY");
  }
  void TearDown() override { FSOUND_Close(); }

  // Opens the device, starts the shipped song at volume, waits until enough of it has been
  // written, and closes everything down in the intro's order.
  void Play(int volume, std::size_t minimumFrames) {
    fs::remove(file_);
    ASSERT_EQ(FSOUND_Init(Rate, 32, 2), TRUE);
    FMUSIC_MODULE* song = FMUSIC_LoadSong(ShippedSong);
    ASSERT_NE(song, nullptr);
    EXPECT_EQ(FMUSIC_SetMasterVolume(song, volume), TRUE);
    // Until now the device has been writing silence, as fast as it may.
    const std::size_t before = WrittenFrames();
    EXPECT_EQ(FMUSIC_PlaySong(song), TRUE);
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (WrittenFrames() < before + minimumFrames && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(FMUSIC_StopSong(song), TRUE);
    EXPECT_EQ(FMUSIC_FreeSong(song), TRUE);
    FSOUND_Close();
  }

  std::size_t WrittenFrames() const {
    std::error_code error;
    const auto bytes = fs::file_size(file_, error);
    return error ? 0 : bytes / (2 * sizeof(float));
  }

  // What the device played, from the song's first sound on (the device runs before the
  // song starts).
  std::vector<float> Heard() const {
    std::ifstream in(file_, std::ios::binary);
    std::vector<float> samples(WrittenFrames() * 2);
    in.read(reinterpret_cast<char*>(samples.data()), std::streamsize(samples.size() * sizeof(float)));
    std::size_t first = 0;
    while (first < samples.size() && samples[first] == 0.0f) ++first;
    return {samples.begin() + std::ptrdiff_t(first & ~std::size_t(1)), samples.end()};
  }

  static double Rms(const std::vector<float>& samples, std::size_t begin, std::size_t end) {
    double sum = 0;
    for (std::size_t i = begin; i < end; ++i) sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / double(end - begin));
  }

  test::TemporaryFolder folder_;
  const std::string file_ = folder_.Path("heard.raw");
};

TEST_F(DiskAudio, SongReallyPlaysInRealTime) {
  const auto started = std::chrono::steady_clock::now();
  Play(100, Rate);  // one second
  EXPECT_GE(std::chrono::steady_clock::now() - started, 800ms) << "the device should keep time";
  const std::vector<float> heard = Heard();
  ASSERT_GE(heard.size(), std::size_t(Rate));
  EXPECT_GT(Rms(heard, 0, heard.size()), 0.01);
}

TEST_F(DiskAudio, SongLoopsPastItsEnd) {
  setenv("SDL_DISKAUDIODELAY", "0", 1);  // write as fast as the mixer goes
  const auto once = music::RenderSongOnce(ShippedSong, Rate);
  ASSERT_TRUE(once.has_value());
  const std::size_t songFrames = once->stereo.size() / 2;
  Play(100, songFrames + 5 * Rate);
  const std::vector<float> heard = Heard();
  ASSERT_GE(heard.size(), 2 * (songFrames + 3 * Rate));
  // The first three seconds of the second pass sound like the first three of the first.
  const std::size_t secondPass = 2 * songFrames;
  const double firstRms = Rms(heard, 0, 6 * Rate);
  const double againRms = Rms(heard, secondPass, secondPass + 6 * Rate);
  EXPECT_GT(firstRms, 0.01);
  EXPECT_NEAR(againRms, firstRms, 0.1 * firstRms);
}

TEST_F(DiskAudio, MasterVolumeIsAPercentageOfTheSongsLevel) {
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  Play(100, 2 * Rate);
  const std::vector<float> full = Heard();
  Play(50, 2 * Rate);
  const std::vector<float> half = Heard();
  // The first second: both runs wrote two seconds of song before stopping.
  const std::size_t compared = 2 * std::size_t(Rate);
  ASSERT_GE(std::min(full.size(), half.size()), compared);
  std::size_t different = 0;
  for (std::size_t i = 0; i < compared; ++i) different += half[i] != full[i] * 0.5f;
  EXPECT_EQ(different, 0u);

  Play(0, Rate);
  std::ifstream in(file_, std::ios::binary);
  std::vector<float> silent(WrittenFrames() * 2);
  in.read(reinterpret_cast<char*>(silent.data()), std::streamsize(silent.size() * sizeof(float)));
  EXPECT_EQ(Rms(silent, 0, silent.size()), 0.0);
}

TEST(NoAudioDevice, InitFailsAndEverythingStaysSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  EXPECT_EQ(FSOUND_SetHWND(nullptr), TRUE);
  testing::internal::CaptureStderr();
  EXPECT_EQ(FSOUND_Init(Rate, 32, 2), FALSE);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "no device is no message";
  FMUSIC_MODULE* song = FMUSIC_LoadSong(ShippedSong);
  ASSERT_NE(song, nullptr);
  EXPECT_EQ(FMUSIC_SetMasterVolume(song, 100), TRUE);
  EXPECT_EQ(FMUSIC_PlaySong(song), FALSE);
  EXPECT_EQ(FMUSIC_StopSong(song), FALSE);
  EXPECT_EQ(FMUSIC_FreeSong(song), TRUE);
  FSOUND_Close();
}

}  // namespace
