/*
 * Checks the encoder from three sides: the bytes of a small song at their offsets, the songs it
 * must refuse, and a real player reading the result. The cases share TinySong, which is valid as
 * it stands. A test therefore either reads its encoding or spoils one thing in a fresh copy.
 */
#include "tools/make-assets/song/mod_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "platform/music/headless.h"
#include "testing/temporary_folder.h"

namespace {

using song::EncodeMod;
using song::ModSong;

// 20 bytes of title, 31 sample headers of 30 bytes, then song length, restart byte, 128 orders and
// the four-byte mark: 20 + 930 + 134.
constexpr std::size_t HeaderBytes = 1084;
// 64 rows of 4 cells of 4 bytes.
constexpr std::size_t PatternBytes = 1024;
// A module that sets no timing plays 6 ticks a row at tempo 125.
constexpr double DefaultSecondsPerPattern = song::Rows * 6 * 2.5 / 125;

// One looped sample of 8 bytes, two patterns, played 1, 0, 1.
ModSong TinySong() {
  ModSong mod;
  mod.title = "tiny";
  song::ModSample sample;
  sample.name = "square";
  sample.data = {100, 100, 100, 100, -100, -100, -100, -100};
  sample.volume = 48;
  // The loop ends exactly at the eighth byte, the furthest the encoder allows, so a longer loop or
  // a later start breaks the rule.
  sample.loopStart = 2;
  sample.loopLength = 6;
  mod.samples = {sample};
  mod.patterns.resize(2);
  // Sample 1 at period 428 with effect C, which sets the volume to 0x20. It sits in pattern 1
  // because the order plays that one first.
  mod.patterns[1][0][3] = {1, 0x1AC, 0xC, 0x20};
  mod.order = {1, 0, 1};
  return mod;
}

unsigned Word(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return unsigned(bytes[at]) << 8 | bytes[at + 1];
}

TEST(EncodeMod, LaysOutHeaderPatternsAndSamples) {
  const std::vector<std::uint8_t> bytes = EncodeMod(TinySong());
  ASSERT_EQ(bytes.size(), HeaderBytes + 2 * PatternBytes + 8);
  // The explicit length of 5 keeps the zero byte in the expected string, so the padding after the
  // title is checked too.
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 5), std::string("tiny\0", 5));
  // First sample header at 20: name, length in words, finetune, volume, loop in words.
  EXPECT_EQ(std::string(bytes.begin() + 20, bytes.begin() + 26), "square");
  // 8 bytes of data are 4 words; the loop's 2 and 6 bytes become 1 and 3 below.
  EXPECT_EQ(Word(bytes, 42), 4u);
  EXPECT_EQ(bytes[44], 0);
  EXPECT_EQ(bytes[45], 48);
  EXPECT_EQ(Word(bytes, 46), 1u);
  EXPECT_EQ(Word(bytes, 48), 3u);
  // An unused sample: empty, with the one-word loop that means "no loop".
  EXPECT_EQ(Word(bytes, 50 + 22), 0u);
  EXPECT_EQ(Word(bytes, 50 + 28), 1u);
  // Offset 950 is 20 + 31 * 30, just past the last sample header.
  EXPECT_EQ(bytes[950], 3);  // song length
  EXPECT_EQ(bytes[952], 1);
  EXPECT_EQ(bytes[953], 0);
  EXPECT_EQ(bytes[954], 1);
  // Unused order entries are zero.
  EXPECT_EQ(bytes[955], 0);
  EXPECT_EQ(std::string(bytes.begin() + 1080, bytes.begin() + 1084), "M.K.");
  // Pattern 1, row 0, channel 3: sample high nibble and period, period, sample low nibble
  // and effect, parameter.
  const std::size_t cell = HeaderBytes + PatternBytes + 3 * 4;
  EXPECT_EQ(bytes[cell + 0], 0x01);
  EXPECT_EQ(bytes[cell + 1], 0xAC);
  EXPECT_EQ(bytes[cell + 2], 0x1C);
  EXPECT_EQ(bytes[cell + 3], 0x20);
  // Sample data comes last in the file, so the final byte is the end of the square wave.
  EXPECT_EQ(static_cast<std::int8_t>(bytes.back()), -100);
}

TEST(EncodeMod, RejectsWhatTheFormatCannotHold) {
  const std::pair<const char*, std::function<void(ModSong&)>> cases[] = {
      {"odd sample length", [](ModSong& m) { m.samples[0].data.push_back(0); }},
      {"loop past the end", [](ModSong& m) { m.samples[0].loopLength = 8; }},
      {"odd loop start", [](ModSong& m) { m.samples[0].loopStart = 1; }},
      {"volume above 64", [](ModSong& m) { m.samples[0].volume = 65; }},
      {"long sample name", [](ModSong& m) { m.samples[0].name = std::string(23, 'x'); }},
      {"long title", [](ModSong& m) { m.title = std::string(21, 'x'); }},
      {"32 samples", [](ModSong& m) { m.samples.resize(32); }},
      {"no order", [](ModSong& m) { m.order.clear(); }},
      {"missing pattern", [](ModSong& m) { m.order.push_back(2); }},
      {"65 patterns",
       [](ModSong& m) {
         m.patterns.resize(65);
         // Adding patterns is not enough, since the encoder counts up to the highest one the order
         // plays. Naming pattern 64 makes that count 65.
         m.order.push_back(64);
       }},
      {"sample 32", [](ModSong& m) { m.patterns[0][0][0].sample = 32; }},
      {"period above 12 bits", [](ModSong& m) { m.patterns[0][0][0].period = 0x1000; }},
      {"effect above F", [](ModSong& m) { m.patterns[0][0][0].effect = 0x10; }},
      {"panning, effect 8",
       [](ModSong& m) {
         m.patterns[0][1][0] = {0, 0, 0x8, 0x80};
       }},
  };
  for (const auto& [name, spoil] : cases) {
    // Each case starts from a new valid song, so the throw can come from its own change alone.
    ModSong mod = TinySong();
    spoil(mod);
    EXPECT_THROW(EncodeMod(mod), std::invalid_argument) << name;
  }
}

TEST(EncodeMod, PlayerReadsTheFile) {
  const test::TemporaryFolder folder;
  const std::vector<std::uint8_t> bytes = EncodeMod(TinySong());
  test::WriteFile(folder.Path("tiny.mod"), std::string(bytes.begin(), bytes.end()));
  const auto rendered = music::RenderSongOnce(folder.Path("tiny.mod").c_str(), 8000);
  ASSERT_TRUE(rendered.has_value());
  EXPECT_EQ(rendered->channels, 4);
  // 64 * 6 * 2.5 / 125 is 7.68 s a pattern, so three orders last 23.04 s.
  EXPECT_NEAR(rendered->durationSeconds, 3 * DefaultSecondsPerPattern, 1e-6);
  // The one note sounds: the first pattern of the order starts with it.
  float peak = 0;
  // 8000 interleaved floats are 4000 frames, the first half second at this rate.
  for (std::size_t i = 0; i < 8000; ++i) peak = std::max(peak, std::abs(rendered->stereo[i]));
  EXPECT_GT(peak, 0.05f);
}

}  // namespace
