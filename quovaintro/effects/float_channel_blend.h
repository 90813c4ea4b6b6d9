// The fade and the pulse in float (channel_blend.h), written once for the baseline and the
// AVX2 forms (display/instruction_sets.h).
#pragma once

#include <cmath>
#include <cstdint>

namespace effects {
namespace {

// The float form, which serves every weight; the rows go through it past the integer
// form's vectors, or whole where the weight has no multiplier.
//
// Each channel blended in 32-bit lanes of single precision and put back: loops over whole
// pixels that the compiler vectorises, eight pixels to a 256-bit vector, the top byte left
// 0. Every blend lies in 0 .. 255, so truncating it to int is already the byte.
//
// A channel is taken out of the pixel in place, as c * 2^shift, and its product with the
// weight is formed as float(c * 2^shift) * (weight / 2^shift), which saves shifting it
// down. That truncates to what float(c) * weight truncates to, for |c| < 2^8 and any
// weight in [0, 1]: c * 2^shift lies below 2^24, so its float is exact; for a weight of at
// least 2^-110, weight / 2^shift is a normal float and exact too, so both products round
// the same real number c * weight and are the same float; for a smaller weight both
// products lie below 1 and truncate to 0.
constexpr int ChannelInPlace(std::uint32_t pixel, int shift) { return int(pixel & (0xFFu << shift)); }
constexpr float WeightInPlace(float weight, int shift) { return weight / float(1 << shift); }

// int(p) for |p| < 2^22. Natively that is one instruction. The browser's vector
// conversion saturates, which costs several, so there p is truncated as a float and the
// integer it holds is read from the low bits of t + 1.5 * 2^23: that sum is an integer in
// (2^23, 2^24), where every integer is a float, so the addition is exact, and its bits are
// 0x4B400000 + t.
inline int Truncate(float p) {
#ifdef __wasm_simd128__
  return __builtin_bit_cast(int, std::trunc(p) + 12582912.0f) - 0x4B400000;
#else
  return int(p);
#endif
}

// The fade's rule with a black partner, trunc(double(float(a) * weight) + double(0) *
// complement), is trunc(float(a) * weight), operation for operation:
// - double(0) * complement is +0.0, as the complement is finite and not negative;
// - p = float(a) * weight lies in 0 .. 255, and converting it to double is exact, so
//   double(p) + 0.0 is double(p) (for p = -0.0 it is +0.0, which truncates alike);
// - truncating double(p) to int gives what truncating p gives, the same value.
// Single precision throughout doubles the lanes of each vector.
inline void FadeToBlackPixels(const std::uint32_t* __restrict a, std::uint32_t* __restrict out, int count,
                              float weight) {
  const auto fade = [=](int shift, std::uint32_t pixel) {
    return std::uint32_t(Truncate(float(ChannelInPlace(pixel, shift)) * WeightInPlace(weight, shift)))
           << shift;
  };
  for (int i = 0; i < count; ++i) out[i] = fade(16, a[i]) | fade(8, a[i]) | fade(0, a[i]);
}

// float(a - b) * weight lies between 0 and a - b (rounding keeps a product of magnitude
// at most |a - b|, itself a float, within it), and truncating towards 0 keeps it there,
// so each channel's pulse lies between b and a, in 0 .. 255. That lets the three signed
// steps be added to b's channels in one integer sum, which no channel can carry out of.
inline void PulsePixels(const std::uint32_t* __restrict a, const std::uint32_t* __restrict b,
                        std::uint32_t* __restrict out, int count, float weight) {
  const auto step = [=](int shift, std::uint32_t ca, std::uint32_t cb) {
    const int difference = ChannelInPlace(ca, shift) - ChannelInPlace(cb, shift);
    return Truncate(float(difference) * WeightInPlace(weight, shift)) * (1 << shift);
  };
  for (int i = 0; i < count; ++i)
    out[i] = std::uint32_t(int(b[i] & 0xFFFFFF) + step(16, a[i], b[i]) + step(8, a[i], b[i]) +
                           step(0, a[i], b[i]));
}

}  // namespace
}  // namespace effects
