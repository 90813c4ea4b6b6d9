#include <immintrin.h>

#include "display/sharp_scale_vectors.h"

// As the SSE2 forms, 32 bytes of output at a time, over rows filtered across in the order
// that AcrossAvx2 keeps them.
namespace display::sharp_filter {
namespace {

// Sixteen bytes blended down, each less 128 (DownRounding), as words.
__m256i DownWords(__m256i upper, __m256i lower, __m256i weights) {
  const __m256i low = _mm256_srai_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi16(upper, lower), weights), 16);
  const __m256i high = _mm256_srai_epi32(_mm256_madd_epi16(_mm256_unpackhi_epi16(upper, lower), weights), 16);
  return _mm256_packs_epi32(low, high);
}

// Each 32 bytes of output, blend(b) for the b-th, into every row. Most blends go to one
// row, whose loop then has no loop over rows within it: that inner loop would cost more
// than the filtering.
template <typename Blend>
void StoreBlocks(std::size_t blocks, const OutputRows& out, Blend blend) {
  if (out.count == 1) {
    auto* to = reinterpret_cast<__m256i*>(out.first);
    for (std::size_t b = 0; b < blocks; ++b) _mm256_storeu_si256(to + b, blend(b));
    return;
  }
  for (std::size_t b = 0; b < blocks; ++b) {
    const __m256i bytes = blend(b);
    for (int r = 0; r < out.count; ++r)
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out.Row(r)) + b, bytes);
  }
}

}  // namespace

// Each byte as left * 256 + (right - left) * weight, in 16-bit words that wrap: a sum of up
// to 65280 comes out whole, and so does that sum less Offset.
void AcrossAvx2(const std::uint8_t* row, const std::int32_t* pixel, const std::int32_t* weights,
                const SharpScaler::ColumnGroup* groups, const std::int8_t* shuffles,
                const std::uint32_t* plainGroups, std::size_t plainCount, std::size_t count,
                std::int16_t* across) {
  const __m256i difference = _mm256_set1_epi16(0x01FF);  // byte pairs times (-1, 1)
  const __m256i offset = _mm256_set1_epi16(std::int16_t(-Offset));
  const std::size_t groupCount = count / 8 * 2;
  for (std::size_t g = 0; g < groupCount; ++g) {
    const SharpScaler::ColumnGroup& group = groups[g];
    const __m256i pixels =
        _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(row + 4 * std::size_t(group.pixel[1])),
                            reinterpret_cast<const __m128i*>(row + 4 * std::size_t(group.pixel[0])));
    const __m256i pairs = _mm256_shuffle_epi8(
        pixels, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(shuffles + group.shuffle)));
    const __m256i blend =
        _mm256_mullo_epi16(_mm256_maddubs_epi16(pairs, difference),
                           _mm256_load_si256(reinterpret_cast<const __m256i*>(group.weights)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(across + 16 * g),
                        _mm256_add_epi16(_mm256_add_epi16(_mm256_slli_epi16(pairs, 8), blend), offset));
  }
  for (std::size_t i = 0; i < plainCount; ++i) {
    for (std::size_t half = 0; half < 2; ++half) {
      const std::size_t c = GroupColumn(plainGroups[i], half);
      AcrossPlain(row, pixel + c, weights + 4 * c, 0, 2, across + 16 * plainGroups[i] + 8 * half);
    }
  }
  _mm256_zeroupper();  // the rest runs on SSE2 code, which would otherwise wait on the upper halves
  const std::size_t c = groupCount * 4;
  AcrossSse2(row, pixel + c, weights + 4 * c, count - c, across + 4 * c);
}

void DownAvx2(const std::int16_t* upper, const std::int16_t* lower, std::int32_t wy, std::size_t bytes,
              OutputRows out) {
  const __m256i weights = _mm256_set1_epi32((256 - wy) | wy << 16);
  const __m256i back = _mm256_set1_epi8(-128);
  const auto* u = reinterpret_cast<const __m256i*>(upper);
  const auto* l = reinterpret_cast<const __m256i*>(lower);
  const std::size_t blocks = bytes / 32;
  StoreBlocks(blocks, out, [&](std::size_t b) {
    const __m256i first = DownWords(_mm256_loadu_si256(u + 2 * b), _mm256_loadu_si256(l + 2 * b), weights);
    const __m256i second =
        DownWords(_mm256_loadu_si256(u + 2 * b + 1), _mm256_loadu_si256(l + 2 * b + 1), weights);
    return _mm256_xor_si256(_mm256_packs_epi16(first, second), back);
  });
  _mm256_zeroupper();  // as above
  DownSse2(upper + 32 * blocks, lower + 32 * blocks, wy, bytes % 32, out.From(32 * blocks));
}

void RoundAvx2(const std::int16_t* across, std::size_t bytes, OutputRows out) {
  const __m256i back = _mm256_set1_epi16(std::int16_t(RoundBack));
  const auto* a = reinterpret_cast<const __m256i*>(across);
  const std::size_t blocks = bytes / 32;
  StoreBlocks(blocks, out, [&](std::size_t b) {
    const __m256i first = _mm256_srli_epi16(_mm256_add_epi16(_mm256_loadu_si256(a + 2 * b), back), 8);
    const __m256i second = _mm256_srli_epi16(_mm256_add_epi16(_mm256_loadu_si256(a + 2 * b + 1), back), 8);
    return _mm256_packus_epi16(first, second);
  });
  _mm256_zeroupper();  // as above
  RoundSse2(across + 32 * blocks, bytes % 32, out.From(32 * blocks));
}

}  // namespace display::sharp_filter
