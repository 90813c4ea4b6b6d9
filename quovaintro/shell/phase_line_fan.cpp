// LineFanPhase: 1,120 lines through the middle of the 640 x 480 LineSurf, toggled so that
// their crossings make a moire; the colour runs from (0, 200, 250) to (150, 0, 250), then
// down to black at the phase's last tick.
#include <cstdint>
#include <vector>

#include "display/scale.h"
#include "quovaintro/effects/mask_paint.h"
#include "quovaintro/shell/phase_table.h"
#include "quovaintro/shell/phases.h"
#include "quovaintro/shell/primitives.h"
#include "quovaintro/shell/program_state.h"

namespace {

// Toggling from black, a pixel ends up in the line colour when an odd number of lines
// cross it and black otherwise, whatever the colour: which pixels are lit depends only on
// the lines, the clip rectangle and the surfaces, not on the tick. So the lines are drawn
// once and the lit set kept, for LineSurf and for the back buffer as Blt scales it; it is
// drawn again whenever the clip rectangle or a surface's size changes.
struct LitSet {
  std::int32_t clip[4] = {};
  std::int32_t lineWidth = 0, lineHeight = 0, screenWidth = 0, screenHeight = 0;
  std::vector<std::uint8_t> line;    // LineSurf's pixels, row by row: 1 lit, 0 black
  std::vector<std::uint8_t> screen;  // the back buffer's, likewise

  bool Matches(const IDirectDrawSurface7* lines, const IDirectDrawSurface7* back) const {
    return !line.empty() && clip[0] == ClipMinX && clip[1] == ClipMinY && clip[2] == ClipMaxX &&
           clip[3] == ClipMaxY && lineWidth == lines->width && lineHeight == lines->height &&
           screenWidth == back->width && screenHeight == back->height;
  }
};
LitSet Lit;

void DrawFan(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  Gfx->ClearSurf(0, 0, 0, LineSurf);
  Gfx->Lock(LineSurf);
  for (std::uint16_t i = 0; i < 640; ++i)
    DrawLine(i, 0, 639 - i, 479, red, green, blue, Gfx->SurfBits, Gfx->SurfPitch);
  for (std::uint16_t i = 0; i < 480; ++i)
    DrawLine(0, i, 639, 479 - i, red, green, blue, Gfx->SurfBits, Gfx->SurfPitch);
  Gfx->UnLock(LineSurf);
}

const std::uint32_t* Row(const IDirectDrawSurface7* surface, int y) {
  return reinterpret_cast<const std::uint32_t*>(surface->bits + std::intptr_t(y) * surface->pitch);
}

void FindLitSet() {
  DrawFan(0, 0, 1);
  const IDirectDrawSurface7* back = Gfx->BackBuffer;
  Lit = {{ClipMinX, ClipMinY, ClipMaxX, ClipMaxY},
         LineSurf->width,
         LineSurf->height,
         back->width,
         back->height,
         std::vector<std::uint8_t>(std::size_t(LineSurf->width) * LineSurf->height),
         std::vector<std::uint8_t>(std::size_t(back->width) * back->height)};
  for (int y = 0; y < LineSurf->height; ++y)
    for (int x = 0; x < LineSurf->width; ++x)
      Lit.line[std::size_t(y) * LineSurf->width + x] = Row(LineSurf, y)[x] != 0;
  for (int y = 0; y < back->height; ++y) {
    const int sourceY = display::NearestSource(y, LineSurf->height, back->height);
    for (int x = 0; x < back->width; ++x) {
      const int sourceX = display::NearestSource(x, LineSurf->width, back->width);
      Lit.screen[std::size_t(y) * back->width + x] =
          Lit.line[std::size_t(sourceY) * LineSurf->width + sourceX];
    }
  }
}

// Every pixel of the locked surface: the colour where lit, black elsewhere.
void Paint(const std::vector<std::uint8_t>& lit, std::uint32_t colour, const IDirectDrawSurface7* surface,
           std::uint8_t* bits, std::int32_t pitch) {
  for (int y = 0; y < surface->height; ++y)
    effects::PaintMask(lit.data() + std::size_t(y) * surface->width, colour,
                       reinterpret_cast<std::uint32_t*>(bits + std::intptr_t(y) * pitch), surface->width);
}

}  // namespace

static_assert(LineFanPhase.last - LineFanPhase.first == 100, "the colour ramps take 50 ticks up and 50 down");

void DrawLineFan(DWORD t) {
  std::uint8_t red, green, blue;
  if (t <= LineFanPhase.first + 50) {
    red = std::uint8_t(3 * (t - LineFanPhase.first));
    green = std::uint8_t(200 - 4 * (t - LineFanPhase.first));
    blue = 250;
  } else {
    red = std::uint8_t(3 * (LineFanPhase.last - t));
    green = 0;
    blue = std::uint8_t(5 * (LineFanPhase.last - t));
  }

  if (!Lit.Matches(LineSurf, Gfx->BackBuffer)) FindLitSet();
  // What DrawFan(red, green, blue) and Blt(back buffer, LineSurf) would leave.
  const std::uint32_t colour = std::uint32_t(red) * 65536 + std::uint32_t(green) * 256 + blue;
  Gfx->Lock(LineSurf);
  Paint(Lit.line, colour, LineSurf, Gfx->SurfBits, Gfx->SurfPitch);
  Gfx->UnLock(LineSurf);
  Gfx->Lock(Gfx->BackBuffer);
  Paint(Lit.screen, colour, Gfx->BackBuffer, Gfx->BackBits, Gfx->BackPitch);
  Gfx->UnLock(Gfx->BackBuffer);
}
