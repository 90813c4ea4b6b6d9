#include "quovaintro/effects/line_draw.h"

namespace effects {
namespace {

// Plots the first pixel, then steps `count` times along the major axis, taking a minor
// step whenever the error term says so; the walk never moves past the last end point.
void Walk(std::uint32_t* pixel, std::uint32_t colour, std::intptr_t majorStep, std::intptr_t minorStep,
          std::int32_t major, std::int32_t minor) {
  auto toggle = [colour](std::uint32_t* p) { *p = *p == 0 ? colour : 0; };
  toggle(pixel);
  std::int32_t error = 2 * minor - major;
  for (std::int32_t i = 0; i < major; ++i) {
    if (error >= 0) {
      pixel += minorStep;
      error -= 2 * major;
    }
    pixel += majorStep;
    error += 2 * minor;
    toggle(pixel);
  }
}

}  // namespace

void DrawLine(const ClipBounds& clip, std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1,
              std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t* bits, std::int32_t pitch,
              std::int32_t width, std::int32_t height) {
  std::int32_t ax = x0, ay = y0, bx = x1, by = y1;
  if (!ClipSegment(clip, ax, ay, bx, by)) return;
  // Lines already inside the memory come back unchanged.
  if (!ClipSegment({0, 0, width - 1, height - 1}, ax, ay, bx, by)) return;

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
  // Equal lengths walk along y.
  if (dx > dy) {
    Walk(pixel, colour, stepX, stepY, dx, dy);
  } else {
    Walk(pixel, colour, stepY, stepX, dy, dx);
  }
}

}  // namespace effects
