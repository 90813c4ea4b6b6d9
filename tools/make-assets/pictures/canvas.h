// A picture in floating-point RGB (each channel 0..1) that the compositions paint into,
// and its conversion to 8-bit RGB for the file writers.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace pictures {

struct Colour {
  double r = 0;
  double g = 0;
  double b = 0;
};

Colour Hex(std::uint32_t rgb);             // 0xRRGGBB
Colour Mix(Colour a, Colour b, double t);  // a at t = 0, b at t = 1
Colour Scale(Colour c, double k);
Colour Add(Colour a, Colour b);
Colour Hsv(double hue, double saturation, double value);  // hue in turns, wraps

// Colour of a point in picture coordinates (pixel (x, y) covers [x, x + 1) × [y, y + 1)).
using Shader = std::function<Colour(double x, double y)>;

class Canvas {
 public:
  Canvas(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Colour& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  const Colour& At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

  // Lays colour over pixel (x, y) with opacity alpha (0..1); points off the canvas are ignored.
  void Blend(int x, int y, Colour colour, double alpha);

  // Rows top first, three bytes per pixel (red, green, blue), channels clamped and rounded.
  std::vector<std::uint8_t> ToRgb8() const;

 private:
  int width_;
  int height_;
  std::vector<Colour> pixels_;
};

// Sets every pixel to the mean of samples × samples evaluations of shader spread evenly over
// it, so that hard procedural edges come out antialiased.
void Paint(Canvas& canvas, const Shader& shader, int samples);

// 0 below edge0, 1 above edge1, a smooth cubic between.
double SmoothStep(double edge0, double edge1, double x);

}  // namespace pictures
