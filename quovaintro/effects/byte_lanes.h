// The vector operations the exact channel blends are written in, for the instruction set
// of the file that includes this: AVX2 where the file is compiled for it, else WebAssembly's
// 128-bit vectors or SSE2. Each `Lanes` is one register of pixels seen as bytes or as
// 16-bit words; widening splits a register's bytes into two of words, and narrowing puts
// two of words back in the same order (AVX2 widens and narrows within each 128-bit half,
// which keeps that order too).
#pragma once

#include <cstdint>

#if defined(__AVX2__) || defined(__SSE2__)
#include <immintrin.h>
#elif defined(__wasm_simd128__)
#include <wasm_simd128.h>
#endif

// Whether this file's instruction set has Lanes.
#if defined(__AVX2__) || defined(__SSE2__) || defined(__wasm_simd128__)
#define BYTE_LANES 1
#else
#define BYTE_LANES 0
#endif

namespace effects {
namespace {

#if defined(__AVX2__)
struct Lanes {
  using V = __m256i;
  static constexpr int Pixels = 8;
  static V Load(const std::uint32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
  static void Store(std::uint32_t* p, V v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
  // A multiplier M, and (x * M) >> 16 for each word x: the high half of the product.
  using Multiplier = V;
  static Multiplier MultiplierOf(std::uint16_t m) { return _mm256_set1_epi16(std::int16_t(m)); }
  static V Pixel(std::uint32_t p) { return _mm256_set1_epi32(std::int32_t(p)); }
  static V WidenLow(V v) { return _mm256_unpacklo_epi8(v, _mm256_setzero_si256()); }
  static V WidenHigh(V v) { return _mm256_unpackhi_epi8(v, _mm256_setzero_si256()); }
  static V Narrow(V low, V high) { return _mm256_packus_epi16(low, high); }
  static V MulHigh(V x, Multiplier m) { return _mm256_mulhi_epu16(x, m); }
  static V MinBytes(V x, V y) { return _mm256_min_epu8(x, y); }
  static V AddBytes(V x, V y) { return _mm256_add_epi8(x, y); }
  static V SubBytes(V x, V y) { return _mm256_sub_epi8(x, y); }
  // x - y for each byte, 0 where y is the larger
  static V SubBytesSaturated(V x, V y) { return _mm256_subs_epu8(x, y); }
  static V And(V x, V y) { return _mm256_and_si256(x, y); }
  static V Or(V x, V y) { return _mm256_or_si256(x, y); }
};
#elif defined(__SSE2__)
struct Lanes {
  using V = __m128i;
  static constexpr int Pixels = 4;
  static V Load(const std::uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
  static void Store(std::uint32_t* p, V v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
  // A multiplier M, and (x * M) >> 16 for each word x: the high half of the product.
  using Multiplier = V;
  static Multiplier MultiplierOf(std::uint16_t m) { return _mm_set1_epi16(std::int16_t(m)); }
  static V Pixel(std::uint32_t p) { return _mm_set1_epi32(std::int32_t(p)); }
  static V WidenLow(V v) { return _mm_unpacklo_epi8(v, _mm_setzero_si128()); }
  static V WidenHigh(V v) { return _mm_unpackhi_epi8(v, _mm_setzero_si128()); }
  static V Narrow(V low, V high) { return _mm_packus_epi16(low, high); }
  static V MulHigh(V x, Multiplier m) { return _mm_mulhi_epu16(x, m); }
  static V MinBytes(V x, V y) { return _mm_min_epu8(x, y); }
  static V AddBytes(V x, V y) { return _mm_add_epi8(x, y); }
  static V SubBytes(V x, V y) { return _mm_sub_epi8(x, y); }
  // x - y for each byte, 0 where y is the larger
  static V SubBytesSaturated(V x, V y) { return _mm_subs_epu8(x, y); }
  static V And(V x, V y) { return _mm_and_si128(x, y); }
  static V Or(V x, V y) { return _mm_or_si128(x, y); }
};
#elif defined(__wasm_simd128__)
struct Lanes {
  using V = v128_t;
  static constexpr int Pixels = 4;
  static V Load(const std::uint32_t* p) { return wasm_v128_load(p); }
  static void Store(std::uint32_t* p, V v) { wasm_v128_store(p, v); }
  // A multiplier M, and (x * M) >> 16 for each word x, a byte widened. With no unsigned
  // multiply-high, M = 256 * high + low and (x * M) >> 16 = (x * high + ((x * low) >> 8)) >> 8,
  // every step within 16 bits: two low-half multiplies, cheaper than widening ones.
  struct Multiplier {
    V high;
    V low;
  };
  static Multiplier MultiplierOf(std::uint16_t m) {
    return {wasm_i16x8_splat(std::int16_t(m >> 8)), wasm_i16x8_splat(std::int16_t(m & 0xFF))};
  }
  static V Pixel(std::uint32_t p) { return wasm_i32x4_splat(std::int32_t(p)); }
  static V WidenLow(V v) { return wasm_u16x8_extend_low_u8x16(v); }
  static V WidenHigh(V v) { return wasm_u16x8_extend_high_u8x16(v); }
  static V Narrow(V low, V high) { return wasm_u8x16_narrow_i16x8(low, high); }
  static V MulHigh(V x, Multiplier m) {
    const V carried = wasm_u16x8_shr(wasm_i16x8_mul(x, m.low), 8);
    return wasm_u16x8_shr(wasm_i16x8_add(wasm_i16x8_mul(x, m.high), carried), 8);
  }
  static V MinBytes(V x, V y) { return wasm_u8x16_min(x, y); }
  static V AddBytes(V x, V y) { return wasm_i8x16_add(x, y); }
  static V SubBytes(V x, V y) { return wasm_i8x16_sub(x, y); }
  // x - y for each byte, 0 where y is the larger
  static V SubBytesSaturated(V x, V y) { return wasm_u8x16_sub_sat(x, y); }
  static V And(V x, V y) { return wasm_v128_and(x, y); }
  static V Or(V x, V y) { return wasm_v128_or(x, y); }
};
#endif

}  // namespace
}  // namespace effects
