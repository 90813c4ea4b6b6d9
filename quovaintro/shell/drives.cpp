// The three phases that only drive effect primitives with arguments taken from the tick.
#include <cmath>
#include <cstdint>

#include "quovaintro/effects/blob_field.h"
#include "quovaintro/effects/line_draw.h"
#include "quovaintro/effects/row_stretch.h"
#include "quovaintro/shell/surfaces.h"
#include "quovaintro/shell/timeline.h"
#include "quovaintro/state/intro_state.h"

void DrawLineFan(DWORD t) {
  std::uint8_t red, green, blue;
  if (t <= 300) {
    red = static_cast<std::uint8_t>(3 * (t - 250));
    green = static_cast<std::uint8_t>(200 - 4 * (t - 250));
    blue = 250;
  } else {
    red = static_cast<std::uint8_t>(3 * (350 - t));
    green = 0;
    blue = static_cast<std::uint8_t>(5 * (350 - t));
  }

  Gfx->ClearSurf(0, 0, 0, LineSurf);
  Gfx->Lock(LineSurf);
  LineTargetWidth = LineSurf->width;
  LineTargetHeight = LineSurf->height;
  // Every line runs through the middle; the toggle rule turns the crossings into moire.
  for (std::uint16_t i = 0; i < 640; ++i)
    DrawLine(i, 0, 639 - i, 479, red, green, blue, Gfx->SurfBits, Gfx->SurfPitch);
  for (std::uint16_t i = 0; i < 480; ++i)
    DrawLine(0, i, 639, 479 - i, red, green, blue, Gfx->SurfBits, Gfx->SurfPitch);
  Gfx->UnLock(LineSurf);
  Gfx->Blt(Gfx->BackBuffer, LineSurf);
}

void DrawBlobs(DWORD t) {
  ClearBlobField();
  // Eighty blobs one step apart along a Lissajous curve; the chain moves a step per tick.
  for (DWORD j = 0; j < 80; ++j) {
    const double v = static_cast<double>(t % 800 + j);
    const auto x = static_cast<std::int32_t>(300 + 280 * std::sin(v * (1.0 / 11)));
    const auto y = static_cast<std::int32_t>(300 + 180 * std::sin(v * (1.0 / 14)));
    StampBlob(x, y);
  }
  ShowBlobField();
}

void WobbleGlim1(DWORD t) {
  Gfx->Lock(Glim1Surf);
  RowSourceBits = Gfx->SurfBits;
  RowSourcePitch = Gfx->SurfPitch;
  Gfx->Lock(WobbleSurf);  // StretchRow writes through the surface bits this publishes

  const double T = static_cast<double>(t - 572);
  const double a1 = 0.08 + 0.079 * std::sin(0.0545 * T);
  const double p1 = 0.19 * T;
  const double a2 = 0.03 + 0.026 * std::sin(0.04 * T);
  const double p2 = 0.1 * T;
  for (std::int32_t j = 0; j < 300; ++j) {
    const auto left = static_cast<std::int32_t>(30 * (std::sin(j * a2 * 0.3 + p2) + 1));
    const auto right = static_cast<std::int32_t>(30 * std::sin(j * a1 * 0.3 + p1) + 270);
    StretchRow(j, left, right);
  }

  Gfx->UnLock(Glim1Surf);
  Gfx->UnLock(WobbleSurf);
  // From tick 750 the picture reaches the screen only through the iris.
  if (t <= 749) Gfx->Blt(Gfx->BackBuffer, WobbleSurf);
}
