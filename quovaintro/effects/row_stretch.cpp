#include "quovaintro/effects/row_stretch.h"

#include "quovaintro/state/intro_state.h"

std::uint8_t* RowSourceBits = nullptr;
std::int32_t RowSourcePitch = 0;

void StretchRow(std::int32_t row, std::int32_t left, std::int32_t right) {
  if (right <= left) return;
  const double step = 400.0 / (right - left);
  double sourceX = 0.0;
  for (std::int32_t x = left; x < right; ++x) {
    std::uint32_t colour;
    VornGFX::GetPixel32(std::uint16_t(sourceX), std::uint16_t(row), &colour, RowSourceBits, RowSourcePitch);
    VornGFX::PutPixel32(std::uint16_t(x), std::uint16_t(row), colour, Gfx->SurfBits, Gfx->SurfPitch);
    sourceX += step;  // repeated addition, as the column sequence depends on its rounding
  }
}
