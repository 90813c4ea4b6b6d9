// Nearest-neighbour resampling of one 400-pixel picture row into a span of a row of other
// pixel memory.
#pragma once

#include <cstdint>

namespace effects {

// Spreads row `row` of the 400-pixel-wide source over destination columns left .. right - 1
// of the same row, stepping through the source by repeated addition of 400 / (right - left)
// in double. Nothing happens when right <= left.
void StretchRow(const std::uint8_t* sourceBits, std::int32_t sourcePitch, std::uint8_t* destinationBits,
                std::int32_t destinationPitch, std::int32_t row, std::int32_t left, std::int32_t right);

}  // namespace effects
