#include "tools/make-assets/song/instruments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "tools/make-assets/song/tones.h"

namespace {

int Step(const std::vector<std::int8_t>& data, std::size_t from, std::size_t to) {
  return std::abs(int(data[to]) - int(data[from]));
}

TEST(Instruments, EverySampleFitsTheFormatAndUsesItsRange) {
  const std::vector<song::ModSample> samples = song::MakeInstruments();
  ASSERT_EQ(samples.size(), std::size_t(song::Crash));
  for (const song::ModSample& sample : samples) {
    EXPECT_EQ(sample.data.size() % 2, 0u) << sample.name;
    EXPECT_LE(sample.data.size(), 2u * 0xFFFF) << sample.name;
    EXPECT_LE(sample.name.size(), 22u);
    const auto [low, high] = std::minmax_element(sample.data.begin(), sample.data.end());
    EXPECT_GE(std::max(-int(*low), int(*high)), 126) << sample.name << " should be normalised";
  }
}

// A sample that plays once must start and end near silence, and a loop must join without
// a jump bigger than the wave's own steps, or every note clicks.
TEST(Instruments, NoClicksAtTheEdgesOrTheLoop) {
  for (const song::ModSample& sample : song::MakeInstruments()) {
    const std::vector<std::int8_t>& data = sample.data;
    EXPECT_LE(std::abs(int(data.front())), 2) << sample.name;
    if (sample.loopLength == 0) {
      EXPECT_LE(std::abs(int(data.back())), 2) << sample.name;
      continue;
    }
    const std::size_t first = sample.loopStart;
    const std::size_t last = sample.loopStart + sample.loopLength - 1;
    EXPECT_EQ(last + 1, data.size()) << sample.name << ": nothing after the loop";
    int largest = 0;
    for (std::size_t i = first; i < last; ++i) largest = std::max(largest, Step(data, i, i + 1));
    EXPECT_LE(Step(data, last, first), largest) << sample.name;
  }
}

// The pitched samples' loops hold whole cycles, so notes stay in tune as they are held.
TEST(Instruments, LoopsHoldWholeCycles) {
  const std::vector<song::ModSample> samples = song::MakeInstruments();
  EXPECT_EQ(samples[song::Bass - 1].loopLength % song::BassCycle, 0u);
  EXPECT_EQ(samples[song::Lead - 1].loopLength % song::LeadCycle, 0u);
  EXPECT_EQ(samples[song::Bass - 1].loopStart % song::BassCycle, 0u);
  EXPECT_EQ(samples[song::Lead - 1].loopStart % song::LeadCycle, 0u);
}

TEST(Instruments, SameInstrumentsEveryTime) {
  const auto first = song::MakeInstruments();
  const auto second = song::MakeInstruments();
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].data, second[i].data) << i;
}

}  // namespace
