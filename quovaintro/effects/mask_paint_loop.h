// The mask's plain rule, written once for the baseline and the AVX2 forms
// (display/instruction_sets.h): the compilers vectorise it well for AVX2 and leave a tail
// loop elsewhere.
#pragma once

#include <cstdint>

namespace effects {
namespace {

// Pixels [i, count): the colour where the mask byte is 1, black where it is 0.
inline void PaintFrom(int i, const std::uint8_t* __restrict mask, std::uint32_t colour,
                      std::uint32_t* __restrict out, int count) {
  for (; i < count; ++i) out[i] = colour & (0u - std::uint32_t{mask[i]});
}

}  // namespace
}  // namespace effects
