// PaintMask's AVX2 form (display/instruction_sets.h).
#pragma once

#include <cstdint>

namespace effects {

void PaintMaskAvx2(const std::uint8_t* mask, std::uint32_t colour, std::uint32_t* out, int count);

}  // namespace effects
