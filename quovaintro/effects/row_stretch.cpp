#include "quovaintro/effects/row_stretch.h"

#include "display/pixels.h"

namespace effects {

void StretchRow(const std::uint8_t* sourceBits, std::int32_t sourcePitch, std::uint8_t* destinationBits,
                std::int32_t destinationPitch, std::int32_t row, std::int32_t left, std::int32_t right) {
  if (right <= left) return;
  const double step = 400.0 / (right - left);
  double sourceX = 0.0;
  for (std::int32_t x = left; x < right; ++x) {
    std::uint32_t colour;
    display::GetPixel32(std::uint16_t(sourceX), std::uint16_t(row), &colour, sourceBits, sourcePitch);
    display::PutPixel32(std::uint16_t(x), std::uint16_t(row), colour, destinationBits, destinationPitch);
    sourceX += step;  // repeated addition, as the column sequence depends on its rounding
  }
}

}  // namespace effects
