#include "quovaintro/effects/channel_blend.h"

#include <algorithm>
#include <cmath>

#include "display/instruction_sets.h"
#include "quovaintro/effects/channel_blend_avx2.h"
#include "quovaintro/effects/exact_channel_blend.h"
#include "quovaintro/effects/float_channel_blend.h"

namespace effects {
namespace {

// (c * M) >> 16 never falls as M grows. So the smallest M that reaches int(float(c) *
// weight) for every c is the largest ceil(int(float(c) * weight) * 2^16 / c), and where it
// overshoots for some c, so does every larger M, and no M serves.
std::optional<std::uint16_t> ExactMultiplier(float weight) {
  if (!(weight >= 0 && weight <= 1)) return std::nullopt;
  std::uint32_t truncated[256];
  std::uint32_t smallest = 0;
  for (std::uint32_t c = 0; c < 256; ++c) {
    truncated[c] = std::uint32_t(float(c) * weight);
    if (c > 0) smallest = std::max(smallest, ((truncated[c] << 16) + c - 1) / c);
  }
  if (smallest > 0xFFFF) return std::nullopt;
  for (std::uint32_t c = 0; c < 256; ++c)
    if ((c * smallest) >> 16 != truncated[c]) return std::nullopt;
  return std::uint16_t(smallest);
}

// The blends for the instructions chosen. The integer form's do the whole vectors of a row
// from its start and return the pixels done, and are null where the build has no vectors;
// the float form's do the rest.
struct Blends {
  int (*fadeToBlackExact)(const std::uint32_t* a, std::uint32_t* out, int count, std::uint16_t multiplier);
  int (*pulseExact)(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t* out, int count,
                    std::uint16_t multiplier);
  void (*fadeToBlack)(const std::uint32_t* a, std::uint32_t* out, int count, float weight);
  void (*pulse)(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t* out, int count, float weight);
};

void FadeToBlackBaseline(const std::uint32_t* a, std::uint32_t* out, int count, float weight) {
  FadeToBlackPixels(a, out, count, weight);
}

void PulseBaseline(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t* out, int count,
                   float weight) {
  PulsePixels(a, b, out, count, weight);
}

Blends BlendsFor(BlendVectors vectors) {
  if constexpr (display::HasAvx2Files) {
    if (vectors == BlendVectors::Widest && display::RunsAvx2())
      return {FadeToBlackExactAvx2, PulseExactAvx2, FadeToBlackPixelsAvx2, PulsePixelsAvx2};
  }
#if BYTE_LANES
  return {FadeToBlackExact, PulseExact, FadeToBlackBaseline, PulseBaseline};
#else
  return {nullptr, nullptr, FadeToBlackBaseline, PulseBaseline};
#endif
}

}  // namespace

ChannelWeight::ChannelWeight(float weight) : weight_(weight), multiplier_(ExactMultiplier(weight)) {}

// The integer form where it serves, the float form for the rest of the row.
void FadeToBlackRow(const std::uint32_t* a, std::uint32_t* out, int count, const ChannelWeight& weight,
                    BlendVectors vectors) {
  const Blends blends = BlendsFor(vectors);
  const int done = weight.Multiplier() && blends.fadeToBlackExact
                       ? blends.fadeToBlackExact(a, out, count, *weight.Multiplier())
                       : 0;
  blends.fadeToBlack(a + done, out + done, count - done, weight.Weight());
}

void PulseRow(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t* out, int count,
              const ChannelWeight& weight, BlendVectors vectors) {
  const Blends blends = BlendsFor(vectors);
  const int done = weight.Multiplier() && blends.pulseExact
                       ? blends.pulseExact(a, b, out, count, *weight.Multiplier())
                       : 0;
  blends.pulse(a + done, b + done, out + done, count - done, weight.Weight());
}

}  // namespace effects
