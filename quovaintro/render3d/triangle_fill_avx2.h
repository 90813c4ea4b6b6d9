// The triangle fill's AVX2 form (display/instruction_sets.h): rows [first, last] from their
// spans, within the window.
#pragma once

#include <cstdint>

#include "quovaintro/render3d/triangle_fill.h"

namespace render3d {

void FillRowsAvx2(std::int64_t first, std::int64_t last, const ScreenWindow& window,
                  const std::int32_t* spanMinX, const std::int32_t* spanMaxX, std::uint32_t colour,
                  std::uint8_t* bits, std::int32_t pitch);

}  // namespace render3d
