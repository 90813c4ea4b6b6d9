#include "quovaintro/effects/mask_paint.h"

#include "display/vector_clones.h"

namespace effects {

VECTOR_CLONES void PaintMask(const std::uint8_t* __restrict mask, std::uint32_t colour,
                             std::uint32_t* __restrict out, int count) {
  for (int i = 0; i < count; ++i) out[i] = colour & (0u - std::uint32_t{mask[i]});
}

}  // namespace effects
