#include "quovaintro/effects/channel_blend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

// The blends' plain per-channel rules, one channel at a time, as the fade and the pulse
// state them.
std::uint32_t PlainFade(std::uint32_t a, std::uint32_t b, float weight, double complement) {
  return std::uint32_t(int(double(float(a) * weight) + double(b) * complement)) & 0xFF;
}
std::uint32_t PlainPulse(std::uint32_t a, std::uint32_t b, float weight) {
  return std::uint32_t(int(b) + int(float(int(a) - int(b)) * weight)) & 0xFF;
}

std::uint32_t Pixel(std::uint32_t top, std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  return top << 24 | red << 16 | green << 8 | blue;
}

// The fade's and the pulse's own weights, the ends and odd values of [0, 1], and weights
// about 2^-110 and below, where a weight divided by 2^16 stops being exact.
std::vector<float> Weights() {
  std::vector<float> weights{0.0f, 1.0f, 0.5f, 0.1f, 0.3f, 0.7f, 0.999f, 1e-6f};
  const float tiny = std::ldexp(1.0f, -110);
  for (float weight : {tiny, std::nextafter(tiny, 0.0f), tiny / 1024, 1e-40f}) weights.push_back(weight);
  for (unsigned t = 201; t <= 249; ++t) weights.push_back(1 - float(t - 200) * 0.02f);
  for (unsigned t = 457; t <= 571; t += 7)
    weights.push_back(float((std::cos(double(t - 457) * 0.25) + 1) * 0.5));
  return weights;
}

constexpr effects::BlendVectors EveryVectors[] = {effects::BlendVectors::Widest,
                                                  effects::BlendVectors::Baseline};

// The integer form serves every weight but the few whose float products round up to a
// whole number at some channel values and not at others; its multiplier is then the only
// one, checked against every multiplier there is.
TEST(ChannelBlendTest, AMultiplierIsFoundExactlyWhereOneExists) {
  std::vector<float> without;
  for (float weight : Weights()) {
    std::vector<std::uint16_t> serving;
    for (std::uint32_t m = 0; m <= 0xFFFF; ++m) {
      std::uint32_t c = 0;
      while (c < 256 && (c * m) >> 16 == std::uint32_t(float(c) * weight)) ++c;
      if (c == 256) serving.push_back(std::uint16_t(m));
    }
    const std::optional<std::uint16_t> multiplier = effects::ChannelWeight(weight).Multiplier();
    ASSERT_EQ(multiplier.has_value(), !serving.empty()) << "weight " << weight;
    if (multiplier)
      EXPECT_EQ(*multiplier, serving.front()) << "weight " << weight;
    else
      without.push_back(weight);
  }
  // 1 (twice in the list) would need 65536; of the fade's weights, 0.78, 0.66 and 0.52 have none.
  const auto fade = [](unsigned t) { return 1 - float(t - 200) * 0.02f; };
  EXPECT_EQ(without, (std::vector<float>{1.0f, fade(211), fade(217), fade(224), 1.0f}));
  for (float outside : {-0.5f, 1.5f, std::nanf("")})
    EXPECT_FALSE(effects::ChannelWeight(outside).Multiplier());
}

// Every channel value in every channel, the top byte of the input set.
TEST(ChannelBlendTest, FadeToBlackIsThePlainFadeWithBlack) {
  std::vector<std::uint32_t> a(256), out(256);
  for (std::uint32_t c = 0; c < 256; ++c) a[c] = Pixel(0xA5, c, 255 - c, (c * 7) & 0xFF);
  for (effects::BlendVectors vectors : EveryVectors)
    for (float weight : Weights()) {
      const double complement = 1.0 - double(weight);
      effects::FadeToBlackRow(a.data(), out.data(), 256, effects::ChannelWeight(weight), vectors);
      for (std::uint32_t c = 0; c < 256; ++c) {
        const std::uint32_t expected =
            Pixel(0, PlainFade(c, 0, weight, complement), PlainFade(255 - c, 0, weight, complement),
                  PlainFade((c * 7) & 0xFF, 0, weight, complement));
        ASSERT_EQ(out[c], expected) << "weight " << weight << ", channel " << c;
      }
    }
}

// All 256 x 256 channel pairs in every channel, the top bytes of the inputs set.
TEST(ChannelBlendTest, PulseIsThePlainPulseForEveryPair) {
  constexpr int Pairs = 256 * 256;
  std::vector<std::uint32_t> a(Pairs), b(Pairs), out(Pairs);
  for (std::uint32_t x = 0; x < 256; ++x)
    for (std::uint32_t y = 0; y < 256; ++y) {
      a[x * 256 + y] = Pixel(0x5A, x, y, x);
      b[x * 256 + y] = Pixel(0xC3, y, x, 255 - y);
    }
  for (effects::BlendVectors vectors : EveryVectors)
    for (float weight : Weights()) {
      effects::PulseRow(a.data(), b.data(), out.data(), Pairs, effects::ChannelWeight(weight), vectors);
      for (std::uint32_t x = 0; x < 256; ++x)
        for (std::uint32_t y = 0; y < 256; ++y) {
          const std::uint32_t expected =
              Pixel(0, PlainPulse(x, y, weight), PlainPulse(y, x, weight), PlainPulse(x, 255 - y, weight));
          ASSERT_EQ(out[x * 256 + y], expected) << "weight " << weight << ", pair " << x << "," << y;
        }
    }
}

// Rows of every length up to a few vectors, so the tail after the last whole vector is
// covered, each pixel left of the row's end untouched past it.
TEST(ChannelBlendTest, RowsOfAnyLengthBlendEachPixelAndNoMore) {
  constexpr std::uint32_t Untouched = 0x12345678;
  for (int count = 0; count <= 40; ++count) {
    std::vector<std::uint32_t> a(41), b(41), faded(41, Untouched), pulsed(41, Untouched);
    for (int i = 0; i < 41; ++i) {
      a[std::size_t(i)] = Pixel(0, 200 - i, 3 * i, 255 - i);
      b[std::size_t(i)] = Pixel(0, i, 255 - 2 * i, 100 + i);
    }
    const effects::ChannelWeight weight(0.62f);
    effects::FadeToBlackRow(a.data(), faded.data(), count, weight);
    effects::PulseRow(a.data(), b.data(), pulsed.data(), count, weight);
    for (int i = 0; i < 41; ++i) {
      const auto at = std::size_t(i);
      if (i >= count) {
        ASSERT_EQ(faded[at], Untouched) << count << ": " << i;
        ASSERT_EQ(pulsed[at], Untouched) << count << ": " << i;
        continue;
      }
      const auto channel = [](std::uint32_t pixel, int shift) { return (pixel >> shift) & 0xFF; };
      for (int shift : {0, 8, 16}) {
        ASSERT_EQ(channel(faded[at], shift), PlainFade(channel(a[at], shift), 0, 0.62f, 1.0 - double(0.62f)))
            << count << ": " << i;
        ASSERT_EQ(channel(pulsed[at], shift), PlainPulse(channel(a[at], shift), channel(b[at], shift), 0.62f))
            << count << ": " << i;
      }
    }
  }
}

}  // namespace
