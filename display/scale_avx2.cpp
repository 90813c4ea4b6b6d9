/*
 * Eight-column blocks are permuted here with explicit AVX2 instructions, while doubling and
 * filling run the shared plain loops under AVX2 names.
 */
#include "display/scale_avx2.h"

#include <immintrin.h>

#include "display/scale_loops.h"

namespace display {

// One load of the block's source columns, one permutation, one store into each row.
void ScaleBlocksAvx2(const std::uint32_t* source, std::uint32_t* first, std::uint32_t* second,
                     const int* starts, const int* offsets, int blocks) {
  for (int b = 0; b < blocks; ++b) {
    // Eight pixels are read whatever the offsets use, so starts[b] + 8 must stay within the source
    // row; PlanColumns caps each start at sourceWidth - 8 for this.
    const __m256i from = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + starts[b]));
    const __m256i order = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(offsets + 8 * b));
    // Lane j takes pixel offsets[8b + j], of which only the low three bits count, so offsets must
    // be 0 to 7. Scaling 10 columns to 15, block 0 has offsets 0, 1, 1, 2, 3, 3, 4, 5.
    const __m256i block = _mm256_permutevar8x32_epi32(from, order);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(first + 8 * b), block);
    if (second != nullptr) _mm256_storeu_si256(reinterpret_cast<__m256i*>(second + 8 * b), block);
  }
}

void DoublePairsAvx2(const std::uint32_t* from, std::uint32_t* first, std::uint32_t* second, int pairs) {
  DoublePairsFrom(0, from, first, second, pairs);
}

void FillColumnsAvx2(std::uint32_t pixel, std::uint32_t* first, std::uint32_t* second, int count) {
  FillRowWith(pixel, first, second, count);
}

}  // namespace display
