#include "quovaintro/effects/blob_field.h"

#include <algorithm>
#include <cmath>

#include "display/vector_clones.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif
#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
#endif

namespace effects {

void BuildBlobTable(std::uint8_t table[BlobSize * BlobSize]) {
  for (int c = 0; c < BlobSize; ++c) {
    for (int r = 0; r < BlobSize; ++r) {
      const double dc = c - 40;
      const double dr = r - 40;
      // The 0.001 keeps the centre just below 250.
      const double brightness = 250 - 14 * std::sqrt(dc * dc + dr * dr + 0.001);
      table[r * BlobSize + c] = std::uint8_t(std::max(0.0, brightness));
    }
  }
}

void ClearBlobField(std::uint8_t field[BlobFieldWidth * BlobFieldHeight]) {
  std::fill_n(field, BlobFieldWidth * BlobFieldHeight, 0);
}

VECTOR_CLONES void StampBlob(const std::uint8_t table[BlobSize * BlobSize],
                             std::uint8_t field[BlobFieldWidth * BlobFieldHeight], std::int32_t x,
                             std::int32_t y) {
  static_assert(BlobLitFirst + BlobLitRows <= BlobSize && BlobLitFirst + BlobLitColumns <= BlobSize);
  for (int r = BlobLitFirst; r < BlobLitFirst + BlobLitRows; ++r) {
    std::uint8_t* __restrict fieldRow = field + (y + r) * BlobFieldWidth + x + BlobLitFirst;
    const std::uint8_t* __restrict tableRow = table + r * BlobSize + BlobLitFirst;
    // min(f + t, 250) as f + min(t, 250 - f): the same sum in byte arithmetic, which the
    // compiler vectorises as a subtraction, a minimum and an addition; field bytes never
    // exceed 250.
    for (int c = 0; c < BlobLitColumns; ++c) {
      const std::uint8_t f = fieldRow[c];
      const std::uint8_t t = tableRow[c];
      const std::uint8_t room = std::uint8_t(BlobFieldLimit - f);
      fieldRow[c] = std::uint8_t(f + (t < room ? t : room));
    }
  }
}

namespace {

// Each field byte as the blue of a pixel with red and green 0, row by row; the compiler
// vectorises it.
void ShowRows(const std::uint8_t* __restrict field, std::uint8_t* bits, std::int32_t pitch) {
  for (int y = 0; y < BlobFieldHeight; ++y) {
    const std::uint8_t* __restrict fieldRow = field + y * BlobFieldWidth;
#if defined(__wasm_simd128__)
    // Clang widens four bytes at a time here, each through a shuffle; widening 16 loaded at
    // once in two steps of halves is faster in the browser.
    std::uint8_t* pixels = bits + std::intptr_t(y) * pitch;
    for (int x = 0; x < BlobFieldWidth; x += 16) {
      const v128_t bytes = wasm_v128_load(fieldRow + x);
      const v128_t low = wasm_u16x8_extend_low_u8x16(bytes);
      const v128_t high = wasm_u16x8_extend_high_u8x16(bytes);
      wasm_v128_store(pixels + 4 * x, wasm_u32x4_extend_low_u16x8(low));
      wasm_v128_store(pixels + 4 * x + 16, wasm_u32x4_extend_high_u16x8(low));
      wasm_v128_store(pixels + 4 * x + 32, wasm_u32x4_extend_low_u16x8(high));
      wasm_v128_store(pixels + 4 * x + 48, wasm_u32x4_extend_high_u16x8(high));
    }
#else
    auto* __restrict pixels = reinterpret_cast<std::uint32_t*>(bits + std::intptr_t(y) * pitch);
    for (int x = 0; x < BlobFieldWidth; ++x) pixels[x] = fieldRow[x];
#endif
  }
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same with AVX2, whose widening of bytes to pixels crosses the vector's halves: 16
// field bytes copied into both halves give 8 pixels per in-lane byte shuffle instead,
// measured a quarter faster over the frame.
__attribute__((target("avx2"))) void ShowRowsByShuffles(const std::uint8_t* field, std::uint8_t* bits,
                                                        std::int32_t pitch) {
  static_assert(BlobFieldWidth % 16 == 0);
  const __m256i first = _mm256_setr_epi8(0, -1, -1, -1, 1, -1, -1, -1, 2, -1, -1, -1, 3, -1, -1, -1,  //
                                         4, -1, -1, -1, 5, -1, -1, -1, 6, -1, -1, -1, 7, -1, -1, -1);
  const __m256i second = _mm256_setr_epi8(8, -1, -1, -1, 9, -1, -1, -1, 10, -1, -1, -1, 11, -1, -1, -1,  //
                                          12, -1, -1, -1, 13, -1, -1, -1, 14, -1, -1, -1, 15, -1, -1, -1);
  for (int y = 0; y < BlobFieldHeight; ++y) {
    const std::uint8_t* fieldRow = field + y * BlobFieldWidth;
    std::uint8_t* pixels = bits + std::intptr_t(y) * pitch;
    for (int x = 0; x < BlobFieldWidth; x += 16) {
      const __m256i bytes =
          _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(fieldRow + x)));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels + 4 * x), _mm256_shuffle_epi8(bytes, first));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels + 4 * x + 32),
                          _mm256_shuffle_epi8(bytes, second));
    }
  }
}
#endif

}  // namespace

void ShowBlobField(const std::uint8_t field[BlobFieldWidth * BlobFieldHeight], std::uint8_t* bits,
                   std::int32_t pitch) {
#if defined(__x86_64__) && defined(__GNUC__)
  if (__builtin_cpu_supports("avx2")) return ShowRowsByShuffles(field, bits, pitch);
#endif
  ShowRows(field, bits, pitch);
}

}  // namespace effects
