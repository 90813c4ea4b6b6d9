#include "quovablobs/blobs_avx2.h"

#include <immintrin.h>

namespace quovablobs {
namespace {

// FieldRow in AVX2, whose saturating subtraction is one instruction (the compilers make two
// or four of FieldRow's loop). The values come out as the headroom's complement.
void FieldRowAvx2(const QuotientTable& quotients, int y, const int rows[BlobCount],
                  std::uint8_t values[FieldWidth]) {
  constexpr int Vectors = FieldChunk / 32;
  const RowReach reaching = BlobsReaching(quotients, y, rows);
  const __m256i full = _mm256_set1_epi8(-1);
  for (int x = 0; x < FieldWidth; x += FieldChunk) {
    __m256i headroom[Vectors];
    for (__m256i& h : headroom) h = full;
    for (int b = 0; b < reaching.count; ++b) {
      if (reaching.Misses(b, x, FieldChunk)) continue;
      const auto* profile = reinterpret_cast<const __m256i*>(reaching.profiles[b] + x);
      for (int v = 0; v < Vectors; ++v)
        headroom[v] = _mm256_subs_epu8(headroom[v], _mm256_loadu_si256(profile + v));
    }
    auto* out = reinterpret_cast<__m256i*>(values + x);
    for (int v = 0; v < Vectors; ++v) _mm256_storeu_si256(out + v, _mm256_xor_si256(headroom[v], full));
  }
}

// Byte shuffles of 16 values into pixels 8q .. 8q + 7 of two values each: pixel p takes
// value 4q + p / 2 in its low byte (blue) and zeros (index -128) above.
struct DoublingShuffles {
  alignas(32) std::int8_t index[4][32];
};
constexpr DoublingShuffles MakeDoublingShuffles() {
  DoublingShuffles shuffles{};
  for (int q = 0; q < 4; ++q)
    for (int b = 0; b < 32; ++b) shuffles.index[q][b] = std::int8_t(b % 4 == 0 ? 4 * q + b / 8 : -128);
  return shuffles;
}
constexpr DoublingShuffles Doubling = MakeDoublingShuffles();

// DoubleOnto by byte shuffles: 16 values in both halves of a register, each 8-pixel store
// four of them, each twice.
void DoubleOntoAvx2(const std::uint8_t values[FieldWidth], std::uint8_t* upperRow, std::uint8_t* lowerRow) {
  __m256i quads[4];
  for (int q = 0; q < 4; ++q)
    quads[q] = _mm256_load_si256(reinterpret_cast<const __m256i*>(Doubling.index[q]));
  auto* upper = reinterpret_cast<__m256i*>(upperRow);
  auto* lower = reinterpret_cast<__m256i*>(lowerRow);
  for (int x = 0; x < FieldWidth; x += 16) {
    const __m256i sixteen =
        _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(values + x)));
    for (int q = 0; q < 4; ++q) {
      const __m256i eight = _mm256_shuffle_epi8(sixteen, quads[q]);
      _mm256_storeu_si256(upper + x / 4 + q, eight);
      _mm256_storeu_si256(lower + x / 4 + q, eight);
    }
  }
}

}  // namespace

void DrawFieldAvx2(const QuotientTable& quotients, const int rows[BlobCount], std::uint8_t* bits,
                   std::int32_t pitch) {
  alignas(32) std::uint8_t values[FieldWidth];
  for (int y = 0; y < FieldHeight; ++y) {
    FieldRowAvx2(quotients, y, rows, values);
    DoubleOntoAvx2(values, bits + std::intptr_t(2 * y) * pitch, bits + std::intptr_t(2 * y + 1) * pitch);
  }
}

}  // namespace quovablobs
