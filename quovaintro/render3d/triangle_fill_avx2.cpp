/*
 * Forwards its arguments unchanged to FillRows; FillTriangle takes this route only after
 * display::RunsAvx2 has returned true at run time.
 */
#include "quovaintro/render3d/triangle_fill_avx2.h"

#include "quovaintro/render3d/span_fill.h"

namespace render3d {

void FillRowsAvx2(std::int64_t first, std::int64_t last, const ScreenWindow& window,
                  const std::int32_t* spanMinX, const std::int32_t* spanMaxX, std::uint32_t colour,
                  std::uint8_t* bits, std::int32_t pitch) {
  FillRows(first, last, window, spanMinX, spanMaxX, colour, bits, pitch);
}

}  // namespace render3d
