/*
 * Runs the shared mask loop over the row from pixel 0 to count.
 */
#include "quovaintro/effects/mask_paint_avx2.h"

#include "quovaintro/effects/mask_paint_loop.h"

namespace effects {

void PaintMaskAvx2(const std::uint8_t* mask, std::uint32_t colour, std::uint32_t* out, int count) {
  PaintFrom(0, mask, colour, out, count);
}

}  // namespace effects
