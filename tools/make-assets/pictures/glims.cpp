// The three pictures of the pulsing cross-fade. Each is a pure function of the point,
// painted with supersampling so that its hard edges stay clean after JPEG compression.
#include <cmath>
#include <numbers>

#include "tools/make-assets/pictures/picture_set.h"

namespace pictures {

namespace {

constexpr int Width = 400;
constexpr int Height = 300;
constexpr double CentreX = Width / 2.0;
constexpr double CentreY = Height / 2.0;
constexpr double Tau = 2 * std::numbers::pi;

// A palette of three phase-shifted cosines: t runs once round the colours per unit.
Colour CosinePalette(double t, Colour phase) {
  return {0.5 + 0.5 * std::cos(Tau * (t + phase.r)), 0.5 + 0.5 * std::cos(Tau * (t + phase.g)),
          0.5 + 0.5 * std::cos(Tau * (t + phase.b))};
}

// A tunnel of checkered tiles: 24 sectors round the centre, rings that crowd together
// with depth, each ring its own hue. Its bold radial and ring edges show every ripple of
// the wobble.
Colour Tunnel(double x, double y) {
  const double dx = x - CentreX;
  const double dy = y - CentreY;
  const double radius = std::hypot(dx, dy);
  const double depth = 260.0 / (radius + 1e-9);
  const double sector = (std::atan2(dy, dx) / Tau + 0.5) * 24;
  const int ring = static_cast<int>(std::floor(depth * 2));
  const bool light = ((static_cast<int>(std::floor(sector)) + ring) & 1) == 0;
  const Colour tile = light ? Hsv(0.95 + ring * 0.09, 0.85, 1.0) : Hsv(0.45 + ring * 0.09, 0.9, 0.28);
  return Scale(tile, SmoothStep(6, 80, radius));
}

// Plasma: four sine waves, two of them rings, summed and run through a warm palette, with
// soft contour bands for depth.
Colour Plasma(double x, double y) {
  const double v = std::sin(x / 23) + std::sin(y / 17 + x / 41) + std::sin(std::hypot(x - 310, y - 70) / 19) +
                   std::sin(std::hypot(x - 80, y - 240) / 27);
  const Colour colour = CosinePalette(v * 0.22, {0.0, 0.18, 0.38});
  return Scale(colour, 0.78 + 0.22 * std::cos(v * 5));
}

// Two sets of rings from points left and right of the centre; where their waves agree the
// picture lights up, in a hue that turns across the fringes.
Colour Interference(double x, double y) {
  const double left = std::hypot(x - 130, y - CentreY);
  const double right = std::hypot(x - 270, y - CentreY);
  const double wave = std::cos(left * 0.3) + std::cos(right * 0.3);
  const Colour bright = Hsv(0.42 + 0.16 * std::sin((left - right) * 0.035) + y * 0.0004, 0.8, 1.0);
  const Colour ground = Mix(Hex(0x04061e), Hex(0x1a0440), y / Height);
  return Mix(ground, bright, SmoothStep(-0.12, 0.12, wave));
}

Canvas PaintPicture(const Shader& shader) {
  Canvas canvas(Width, Height);
  Paint(canvas, shader, 4);
  return canvas;
}

}  // namespace

Canvas DrawGlim1() { return PaintPicture(Tunnel); }
Canvas DrawGlim2() { return PaintPicture(Plasma); }
Canvas DrawGlim3() { return PaintPicture(Interference); }

}  // namespace pictures
