#include <immintrin.h>

#include "display/sharp_scale_vectors.h"

// As the SSE2 forms, four columns or 32 bytes at a time; where a step works within 128-bit
// halves, the halves are put back in order after it.
namespace display::sharp_filter {
namespace {

// Columns c and c + 1 of a pair from one load of 16 bytes, shuffled apart into the halves.
__m256i PairAvx2(const std::uint8_t* row, const SharpScaler::ColumnPair& pair, const std::int8_t* shuffles) {
  const __m256i bytes = _mm256_broadcastsi128_si256(
      _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 4 * std::size_t(pair.pixel))));
  const __m256i words = _mm256_shuffle_epi8(
      bytes, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(shuffles + 32 * pair.step)));
  const __m256i weights = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pair.weights));
  return _mm256_sub_epi32(_mm256_madd_epi16(words, weights), _mm256_set1_epi32(Offset));
}

__m256i DownWords(__m256i upper, __m256i lower, __m256i weights, __m256i rounding) {
  const __m256i low = _mm256_srli_epi32(
      _mm256_add_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi16(upper, lower), weights), rounding), 16);
  const __m256i high = _mm256_srli_epi32(
      _mm256_add_epi32(_mm256_madd_epi16(_mm256_unpackhi_epi16(upper, lower), weights), rounding), 16);
  return _mm256_packs_epi32(low, high);
}

void StoreRows(const OutputRows& out, std::size_t byte, __m256i bytes) {
  for (int r = 0; r < out.count; ++r)
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out.Row(r) + byte), bytes);
}

}  // namespace

void AcrossAvx2(const std::uint8_t* row, const std::int32_t* pixel, const std::int32_t* weights,
                const SharpScaler::ColumnPair* pairs, const std::int8_t* shuffles, std::size_t paired,
                std::size_t count, std::int16_t* across) {
  std::size_t c = 0;
  for (; c < paired; c += 4) {
    // Packed within halves as columns (c, c + 2), (c + 1, c + 3); put back in order.
    const __m256i words =
        _mm256_packs_epi32(PairAvx2(row, pairs[c / 2], shuffles), PairAvx2(row, pairs[c / 2 + 1], shuffles));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(across + 4 * c), _mm256_permute4x64_epi64(words, 0xD8));
  }
  _mm256_zeroupper();  // the rest runs on SSE2 code, which would otherwise wait on the upper halves
  AcrossSse2(row, pixel + c, weights + 4 * c, count - c, across + 4 * c);
}

void DownAvx2(const std::int16_t* upper, const std::int16_t* lower, std::int32_t wy, std::size_t bytes,
              OutputRows out) {
  const __m256i weights = _mm256_set1_epi32((256 - wy) | wy << 16);
  const __m256i rounding = _mm256_set1_epi32(DownRounding);
  std::size_t i = 0;
  for (; i + 32 <= bytes; i += 32) {
    const auto* u = reinterpret_cast<const __m256i*>(upper + i);
    const auto* l = reinterpret_cast<const __m256i*>(lower + i);
    const __m256i first = DownWords(_mm256_loadu_si256(u), _mm256_loadu_si256(l), weights, rounding);
    const __m256i second = DownWords(_mm256_loadu_si256(u + 1), _mm256_loadu_si256(l + 1), weights, rounding);
    StoreRows(out, i, _mm256_permute4x64_epi64(_mm256_packus_epi16(first, second), 0xD8));
  }
  _mm256_zeroupper();  // as above
  DownSse2(upper + i, lower + i, wy, bytes - i, out.From(i));
}

void RoundAvx2(const std::int16_t* across, std::size_t bytes, OutputRows out) {
  const __m256i back = _mm256_set1_epi16(std::int16_t(RoundBack));
  std::size_t i = 0;
  for (; i + 32 <= bytes; i += 32) {
    const auto* a = reinterpret_cast<const __m256i*>(across + i);
    const __m256i first = _mm256_srli_epi16(_mm256_add_epi16(_mm256_loadu_si256(a), back), 8);
    const __m256i second = _mm256_srli_epi16(_mm256_add_epi16(_mm256_loadu_si256(a + 1), back), 8);
    StoreRows(out, i, _mm256_permute4x64_epi64(_mm256_packus_epi16(first, second), 0xD8));
  }
  _mm256_zeroupper();  // as above
  RoundSse2(across + i, bytes - i, out.From(i));
}

}  // namespace display::sharp_filter
