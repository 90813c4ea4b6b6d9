// Plays through SDL's disk audio driver, which writes what the device would hear to a file:
// 32-bit float stereo, as the layer opens its device.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/music/headless.h"
#include "platform/music/music.h"
#include "platform/music/song.h"
#include "platform/music/stop_fade.h"
#include "testing/environment.h"
#include "testing/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int Rate = 44100;
constexpr const char* ShippedSong = SHIPPED_DATA_DIR "/quova.mod";

class DiskAudio : public testing::Test {
 protected:
  void SetUp() override {
    test::SetEnvironment("SDL_AUDIODRIVER", "disk");
    test::SetEnvironment("SDL_DISKAUDIOFILE", file_);
    test::ClearEnvironment("SDL_DISKAUDIODELAY");
  }
  void TearDown() override { FSOUND_Close(); }

  // Opens the device, starts the shipped song at volume, waits until enough of it has been
  // written, and closes everything down in the intro's order.
  void Play(int volume, std::size_t minimumFrames) {
    FMUSIC_MODULE* song = Start(volume, minimumFrames);
    ASSERT_NE(song, nullptr);
    EXPECT_EQ(FMUSIC_StopSong(song), TRUE);
    EXPECT_EQ(FMUSIC_FreeSong(song), TRUE);
    FSOUND_Close();
  }

  // Opens the device and plays the shipped song until at least minimumFrames of it have
  // been written.
  FMUSIC_MODULE* Start(int volume, std::size_t minimumFrames) {
    fs::remove(file_);
    EXPECT_EQ(FSOUND_Init(Rate, 32, 2), TRUE);
    FMUSIC_MODULE* song = FMUSIC_LoadSong(ShippedSong);
    if (song == nullptr) return nullptr;
    EXPECT_EQ(FMUSIC_SetMasterVolume(song, volume), TRUE);
    // Until now the device has been writing silence, as fast as it may.
    const std::size_t before = WrittenFrames();
    EXPECT_EQ(FMUSIC_PlaySong(song), TRUE);
    WaitUntilWritten(before + minimumFrames);
    return song;
  }

  void WaitUntilWritten(std::size_t frames) const {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (WrittenFrames() < frames && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(10ms);
    }
  }

  std::vector<float> Written() const {
    std::ifstream in(file_, std::ios::binary);
    std::vector<float> samples(WrittenFrames() * 2);
    in.read(reinterpret_cast<char*>(samples.data()), std::streamsize(samples.size() * sizeof(float)));
    return samples;
  }

  std::size_t WrittenFrames() const {
    std::error_code error;
    const auto bytes = fs::file_size(file_, error);
    return error ? 0 : bytes / (2 * sizeof(float));
  }

  // What the device played, from the song's first sound on (the device runs before the
  // song starts).
  std::vector<float> Heard() const {
    const std::vector<float> samples = Written();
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

// Past the end of one pass the song goes on where the module's own loop says: the device
// plays the same as a looping decoder, which a song that stopped would not.
TEST_F(DiskAudio, SongLoopsPastItsEnd) {
  test::SetEnvironment("SDL_DISKAUDIODELAY", "0");  // write as fast as the mixer goes
  const auto once = music::RenderSongOnce(ShippedSong, Rate);
  ASSERT_TRUE(once.has_value());
  const std::size_t songFrames = once->stereo.size() / 2;
  auto looping = music::LoadDecoder(ShippedSong).decoder;
  ASSERT_NE(looping, nullptr);
  looping->set_repeat_count(-1);
  std::vector<float> expected(2 * (songFrames + 3 * Rate));
  for (std::size_t done = 0; done < expected.size() / 2;) {
    const std::size_t got = looping->read_interleaved_stereo(
        Rate, std::min<std::size_t>(4096, expected.size() / 2 - done), expected.data() + 2 * done);
    ASSERT_GT(got, 0u);
    done += got;
  }
  Play(100, songFrames + 5 * Rate);
  const std::vector<float> heard = Heard();
  ASSERT_GE(heard.size(), expected.size());
  // Second by second over the three seconds after the end.
  for (std::size_t second = 0; second < 3; ++second) {
    const std::size_t begin = 2 * (songFrames + second * Rate);
    const double wanted = Rms(expected, begin, begin + 2 * Rate);
    EXPECT_GT(wanted, 0.01) << second;
    EXPECT_NEAR(Rms(heard, begin, begin + 2 * Rate), wanted, 0.1 * wanted) << second;
  }
}

TEST_F(DiskAudio, MasterVolumeIsAPercentageOfTheSongsLevel) {
  test::SetEnvironment("SDL_DISKAUDIODELAY", "0");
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
  const std::vector<float> silent = Written();
  EXPECT_EQ(Rms(silent, 0, silent.size()), 0.0);
}

// Stopping fades the song out over 10 ms: returning at once, then from full level down
// to silence with every sample under a straight fade, then nothing more.
TEST_F(DiskAudio, StopFadesOutWithoutAClick) {
  FMUSIC_MODULE* song = Start(100, 2 * Rate);
  ASSERT_NE(song, nullptr);
  const std::size_t atStop = WrittenFrames();
  const auto called = std::chrono::steady_clock::now();
  EXPECT_EQ(FMUSIC_StopSong(song), TRUE);
  EXPECT_LT(std::chrono::steady_clock::now() - called, 5ms) << "stopping must not wait for the fade";
  WaitUntilWritten(atStop + Rate / 4);  // a quarter of a second more, silence by now
  const std::size_t afterWait = WrittenFrames();
  EXPECT_EQ(FMUSIC_FreeSong(song), TRUE);
  FSOUND_Close();

  const std::vector<float> samples = Written();
  ASSERT_GE(samples.size(), 2 * afterWait);
  std::size_t end = samples.size() / 2;  // one past the last frame that sounds
  while (end > 0 && samples[2 * end - 1] == 0.0f && samples[2 * end - 2] == 0.0f) --end;
  ASSERT_GT(end, 0u) << "the song never played";
  // The mixer works a device buffer ahead, so the fade ends within two buffers and the fade
  // of the stop; everything after it is silence.
  const std::size_t fade = Rate / music::StopFadesPerSecond;
  constexpr std::size_t DeviceBuffer = 1024;
  EXPECT_LE(end, atStop + 2 * DeviceBuffer + fade);
  EXPECT_LT(end, afterWait) << "the device kept writing after the fade, and only silence";
  ASSERT_GT(end, 4 * fade);
  // Loud just before the fade, so a cut would show...
  const std::size_t fadeStart = end - fade;
  const double before = Rms(samples, 2 * (fadeStart - 4 * fade), 2 * fadeStart);
  EXPECT_GT(before, 0.02);
  // ...and no sample of the fade above a straight line from full scale down to 0 just
  // after its last frame: the largest step into silence is one step of that line.
  float largest = 0;
  for (std::size_t frame = fadeStart; frame < end; ++frame) {
    const float allowed = float(end - frame) / float(fade);
    for (int channel = 0; channel < 2; ++channel) {
      const float value = std::abs(samples[2 * frame + std::size_t(channel)]);
      largest = std::max(largest, value / allowed);
      ASSERT_LE(value, allowed) << "frame " << frame - fadeStart << " of the fade";
    }
  }
  const float lastStep = std::max(std::abs(samples[2 * end - 2]), std::abs(samples[2 * end - 1]));
  RecordProperty("rms_before_fade", std::to_string(before));
  RecordProperty("last_step", std::to_string(lastStep));
  std::printf(
      "before the fade: RMS %.4f; last step into silence %.6f (a fade step is %.6f); fade %zu "
      "frames, silent from %zu frames after the stop call\n",
      before, lastStep, 1.0 / double(fade), fade, end - atStop);
}

TEST(NoAudioDevice, InitFailsAndEverythingStaysSilent) {
  test::SetEnvironment("SDL_AUDIODRIVER", "no-such-driver");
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
