// The fade's and the pulse's per-channel blends over rows of 32-bit 0x00RRGGBB pixels:
// red, green and blue each blended on their own, the top byte of every result 0.
#pragma once

#include <cstdint>

namespace effects {

// The fade of a picture with a black one, for a weight in [0, 1] and any complement in
// [0, 1]: each channel trunc(double(float(a) * weight) + double(0) * complement), which is
// trunc(float(a) * weight), so the black picture is never read.
void FadeToBlackRow(const std::uint32_t* a, std::uint32_t* out, int count, float weight);

// For a weight in [0, 1], each channel: b + trunc(float(a - b) * weight), the difference
// a signed integer.
void PulseRow(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t* out, int count, float weight);

}  // namespace effects
