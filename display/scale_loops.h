// The scaled copies' plain loops, written once for the baseline and the AVX2 forms
// (display/instruction_sets.h).
#pragma once

#include <cstdint>

namespace display {
namespace {

// Source pixel k into columns 2k and 2k + 1 of `first` and, unless it is null, of `second`,
// from pair k on: each pair is made once and stored in both rows, which costs less than
// copying the first row into the second afterwards.
inline void DoublePairsFrom(int k, const std::uint32_t* __restrict from, std::uint32_t* __restrict first,
                            std::uint32_t* __restrict second, int pairs) {
  for (; k < pairs; ++k) {
    const std::uint32_t pixel = from[k];
    first[2 * k] = pixel;
    first[2 * k + 1] = pixel;
    if (second != nullptr) {
      second[2 * k] = pixel;
      second[2 * k + 1] = pixel;
    }
  }
}

// `count` pixels of one colour into `first` and, unless it is null, into `second`.
inline void FillRowWith(std::uint32_t pixel, std::uint32_t* __restrict first,
                        std::uint32_t* __restrict second, int count) {
  for (int i = 0; i < count; ++i) {
    first[i] = pixel;
    if (second != nullptr) second[i] = pixel;
  }
}

}  // namespace
}  // namespace display
