#include "quovaintro/effects/mask_paint.h"

#include "display/instruction_sets.h"
#include "quovaintro/effects/mask_paint_avx2.h"
#include "quovaintro/effects/mask_paint_loop.h"

#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace effects {

// Sixteen pixels at a time; the stores are what limits it, so the fewer instructions
// between them the better.
void PaintMask(const std::uint8_t* __restrict mask, std::uint32_t colour, std::uint32_t* __restrict out,
               int count) {
  int i = 0;
  if constexpr (display::HasAvx2Files) {
    if (display::RunsAvx2()) return PaintMaskAvx2(mask, colour, out, count);
  }
#if defined(__wasm_simd128__)
  // As on SSE2 below, in shuffles that the browsers' compilers make unpack instructions of.
  const v128_t paint = wasm_i32x4_splat(std::int32_t(colour));
  for (; i + 16 <= count; i += 16) {
    const v128_t flags = wasm_i8x16_neg(wasm_v128_load(mask + i));
    const v128_t low =
        wasm_i8x16_shuffle(flags, flags, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
    const v128_t high =
        wasm_i8x16_shuffle(flags, flags, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31);
    wasm_v128_store(out + i, wasm_v128_and(wasm_i16x8_shuffle(low, low, 0, 8, 1, 9, 2, 10, 3, 11), paint));
    wasm_v128_store(out + i + 4,
                    wasm_v128_and(wasm_i16x8_shuffle(low, low, 4, 12, 5, 13, 6, 14, 7, 15), paint));
    wasm_v128_store(out + i + 8,
                    wasm_v128_and(wasm_i16x8_shuffle(high, high, 0, 8, 1, 9, 2, 10, 3, 11), paint));
    wasm_v128_store(out + i + 12,
                    wasm_v128_and(wasm_i16x8_shuffle(high, high, 4, 12, 5, 13, 6, 14, 7, 15), paint));
  }
#elif defined(__SSE2__)
  // Negated, a mask byte is 0x00 or 0xFF, and that byte repeated four times is its lane.
  const __m128i paint = _mm_set1_epi32(std::int32_t(colour));
  for (; i + 16 <= count; i += 16) {
    const __m128i flags =
        _mm_sub_epi8(_mm_setzero_si128(), _mm_loadu_si128(reinterpret_cast<const __m128i*>(mask + i)));
    const __m128i low = _mm_unpacklo_epi8(flags, flags), high = _mm_unpackhi_epi8(flags, flags);
    auto* to = reinterpret_cast<__m128i*>(out + i);
    _mm_storeu_si128(to, _mm_and_si128(_mm_unpacklo_epi16(low, low), paint));
    _mm_storeu_si128(to + 1, _mm_and_si128(_mm_unpackhi_epi16(low, low), paint));
    _mm_storeu_si128(to + 2, _mm_and_si128(_mm_unpacklo_epi16(high, high), paint));
    _mm_storeu_si128(to + 3, _mm_and_si128(_mm_unpackhi_epi16(high, high), paint));
  }
#endif
  PaintFrom(i, mask, colour, out, count);
}

}  // namespace effects
