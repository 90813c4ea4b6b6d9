/*
 * Gives the shared blend loops external names; the loops sit in unnamed namespaces, so the copies
 * built here follow this file's instruction set and stay apart from the baseline's in
 * channel_blend.cpp.
 */
#include "quovaintro/effects/channel_blend_avx2.h"

#include "quovaintro/effects/exact_channel_blend.h"
#include "quovaintro/effects/float_channel_blend.h"

namespace effects {

int FadeToBlackExactAvx2(const std::uint32_t* a, std::uint32_t* out, int count, std::uint16_t multiplier) {
  // With AVX2's eight-pixel Lanes, a count of 21 returns 16, and FadeToBlackRow passes the last 5
  // to the float form.
  return FadeToBlackExact(a, out, count, multiplier);
}

int PulseExactAvx2(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t* out, int count,
                   std::uint16_t multiplier) {
  return PulseExact(a, b, out, count, multiplier);
}

void FadeToBlackPixelsAvx2(const std::uint32_t* a, std::uint32_t* out, int count, float weight) {
  FadeToBlackPixels(a, out, count, weight);
}

void PulsePixelsAvx2(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t* out, int count,
                     float weight) {
  // The count is 0 when PulseExactAvx2 did the whole row; nothing is then written.
  PulsePixels(a, b, out, count, weight);
}

}  // namespace effects
