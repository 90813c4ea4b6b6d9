// The blends' AVX2 forms (display/instruction_sets.h): the integer form's, which return the
// pixels done, and the float form's.
#pragma once

#include <cstdint>

namespace effects {

int FadeToBlackExactAvx2(const std::uint32_t* a, std::uint32_t* out, int count, std::uint16_t multiplier);
int PulseExactAvx2(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t* out, int count,
                   std::uint16_t multiplier);
void FadeToBlackPixelsAvx2(const std::uint32_t* a, std::uint32_t* out, int count, float weight);
void PulsePixelsAvx2(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t* out, int count,
                     float weight);

}  // namespace effects
