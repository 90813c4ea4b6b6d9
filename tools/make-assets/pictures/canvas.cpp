/*
 * Keeps colours as unclamped doubles while shaders and blends work on them, and clamps them only
 * on conversion to bytes. Paint overwrites every pixel, so it has to come before any Blend that
 * should stay visible. Blend checks its coordinates, while At leaves that to the caller.
 */
#include "tools/make-assets/pictures/canvas.h"

#include <algorithm>
#include <cmath>

namespace pictures {

Colour Hex(std::uint32_t rgb) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

Colour Mix(Colour a, Colour b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour Scale(Colour c, double k) { return {c.r * k, c.g * k, c.b * k}; }

Colour Add(Colour a, Colour b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }

Colour Hsv(double hue, double saturation, double value) {
  // Subtracting the floor wraps negative hues too: -0.25 becomes 0.75, so h is 4.5, the sector 4
  // and f 0.5.
  const double h = (hue - std::floor(hue)) * 6.0;
  // A hue just below 0 can round up to a whole turn, h = 6, which the remainder sends back to
  // sector 0.
  const int sector = static_cast<int>(h) % 6;
  const double f = h - std::floor(h);
  const double p = value * (1 - saturation);
  const double q = value * (1 - saturation * f);
  const double t = value * (1 - saturation * (1 - f));
  switch (sector) {
    case 0:
      return {value, t, p};
    case 1:
      return {q, value, p};
    case 2:
      return {p, value, t};
    case 3:
      return {p, q, value};
    case 4:
      return {t, p, value};
    default:
      return {value, p, q};
  }
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

void Canvas::Blend(int x, int y, Colour colour, double alpha) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || alpha <= 0) return;
  Colour& pixel = At(x, y);
  pixel = Mix(pixel, colour, std::min(alpha, 1.0));
}

std::vector<std::uint8_t> Canvas::ToRgb8() const {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(pixels_.size() * 3);
  const auto toByte = [](double channel) {
    // Rounding matters, as a bare cast would cut 0.5 * 255 = 127.5 down to 127 instead of giving
    // 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0, 1.0) * 255.0));
  };
  for (const Colour& pixel : pixels_) {
    bytes.push_back(toByte(pixel.r));
    bytes.push_back(toByte(pixel.g));
    bytes.push_back(toByte(pixel.b));
  }
  return bytes;
}

void Paint(Canvas& canvas, const Shader& shader, int samples) {
  const double step = 1.0 / samples;
  const double weight = 1.0 / (samples * samples);
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      Colour sum;
      for (int sy = 0; sy < samples; ++sy) {
        for (int sx = 0; sx < samples; ++sx) {
          // With 4 samples the offsets are 0.125, 0.375, 0.625 and 0.875, centred in the pixel so
          // that the picture does not shift.
          sum = Add(sum, shader(x + (sx + 0.5) * step, y + (sy + 0.5) * step));
        }
      }
      canvas.At(x, y) = Scale(sum, weight);
    }
  }
}

double SmoothStep(double edge0, double edge1, double x) {
  // The edges must differ, as their gap is the divisor.
  const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

}  // namespace pictures
