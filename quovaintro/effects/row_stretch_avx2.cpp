/*
 * Fills eight destination pixels per store from two 8-pixel loads, one for each group of four
 * columns. The planned offsets act as permutation indices, so no pixel is fetched singly.
 */
#include "quovaintro/effects/row_stretch_avx2.h"

#include <immintrin.h>

namespace effects {

// Each group's 8-pixel load permuted into its half of the store.
std::int32_t StretchGroupPairsAvx2(const std::uint32_t* source, std::uint32_t* out,
                                   const std::int32_t* starts, const std::int32_t* offsets,
                                   std::int32_t pairs) {
  for (std::int32_t p = 0; p < pairs; ++p) {
    const auto* first = reinterpret_cast<const __m256i*>(source + starts[2 * p]);
    const auto* second = reinterpret_cast<const __m256i*>(source + starts[2 * p + 1]);
    const __m256i order = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(offsets + 8 * p));
    // Both loads are permuted by all eight offsets, but only half of each result counts: 0xF0
    // takes lanes 4 to 7 from the second.
    const __m256i pixels =
        _mm256_blend_epi32(_mm256_permutevar8x32_epi32(_mm256_loadu_si256(first), order),
                           _mm256_permutevar8x32_epi32(_mm256_loadu_si256(second), order), 0xF0);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 8 * p), pixels);
  }
  return pairs;
}

}  // namespace effects
