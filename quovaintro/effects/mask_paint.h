// Painting pixels from a mask: one byte per pixel, 1 for the colour and 0 for black.
#pragma once

#include <cstdint>

namespace effects {

void PaintMask(const std::uint8_t* mask, std::uint32_t colour, std::uint32_t* out, int count);

}  // namespace effects
