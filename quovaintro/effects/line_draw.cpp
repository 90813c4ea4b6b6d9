#include "quovaintro/effects/line_draw.h"

#include "quovaintro/effects/line_clip.h"

std::int32_t LineTargetWidth = 0;
std::int32_t LineTargetHeight = 0;

void DrawLine(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1, std::uint8_t red,
              std::uint8_t green, std::uint8_t blue, std::uint8_t* bits, std::int32_t pitch) {
  std::int32_t ax = x0, ay = y0, bx = x1, by = y1;
  if (!ClipLine(ax, ay, bx, by)) return;
  // Lines already inside the target come back unchanged.
  if (!effects::ClipSegment({0, 0, LineTargetWidth - 1, LineTargetHeight - 1}, ax, ay, bx, by)) return;

  const std::uint32_t colour = std::uint32_t(red) * 65536 + std::uint32_t(green) * 256 + blue;
  const std::int32_t rowPixels = pitch >> 2;
  auto* pixel = reinterpret_cast<std::uint32_t*>(bits) + (std::intptr_t(ay) * rowPixels + ax);

  std::int32_t dx = bx - ax;
  std::int32_t dy = by - ay;
  std::intptr_t stepX = 1;
  std::intptr_t stepY = rowPixels;
  if (dx < 0) {
    stepX = -1;
    dx = -dx;
  }
  if (dy < 0) {
    stepY = -stepY;
    dy = -dy;
  }

  // Plot the first end point, then step and plot dx (or dy) times, so the walk never
  // moves past the last end point.
  auto toggle = [colour](std::uint32_t* p) { *p = *p == 0 ? colour : 0; };
  toggle(pixel);
  if (dx > dy) {
    std::int32_t error = 2 * dy - dx;
    for (std::int32_t i = 0; i < dx; ++i) {
      if (error >= 0) {
        pixel += stepY;
        error -= 2 * dx;
      }
      pixel += stepX;
      error += 2 * dy;
      toggle(pixel);
    }
  } else {
    std::int32_t error = 2 * dx - dy;
    for (std::int32_t i = 0; i < dy; ++i) {
      if (error >= 0) {
        pixel += stepX;
        error -= 2 * dy;
      }
      pixel += stepY;
      error += 2 * dx;
      toggle(pixel);
    }
  }
}
