// The fade's and the pulse's per-channel blends over rows of 32-bit 0x00RRGGBB pixels:
// red, green and blue each blended on their own, the top byte of every result 0.
#pragma once

#include <cstdint>

namespace effects {

// Each channel: trunc(double(float(a) * weight) + double(b) * complement).
void FadeRow(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t* out, int count, float weight,
             double complement);

// Each channel: b + trunc(float(a - b) * weight), the difference a signed integer.
void PulseRow(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t* out, int count, float weight);

}  // namespace effects
