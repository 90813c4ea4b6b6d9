// The exact blends' AVX2 form, in a file of its own that alone is compiled for AVX2; call
// it only where display::RunsAvx2().
#pragma once

#include <cstdint>

namespace effects {

int FadeToBlackExactAvx2(const std::uint32_t* a, std::uint32_t* out, int count, std::uint16_t multiplier);
int PulseExactAvx2(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t* out, int count,
                   std::uint16_t multiplier);

}  // namespace effects
