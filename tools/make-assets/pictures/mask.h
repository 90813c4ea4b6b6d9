// A coverage mask (0..1 per pixel): text and shapes are drawn into one, widened or blurred
// for outlines and glows, then laid onto a canvas in any colour.
#pragma once

#include <vector>

#include "tools/make-assets/pictures/canvas.h"

namespace pictures {

class Mask {
 public:
  Mask(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  double At(int x, int y) const;  // 0 off the mask
  // Raises the coverage of (x, y) to at least value; points off the mask are ignored.
  void Cover(int x, int y, double value);

 private:
  int width_;
  int height_;
  std::vector<double> cover_;
};

// Each pixel takes the largest coverage within radius of it: a shape grown by radius pixels.
Mask Widened(const Mask& mask, int radius);

// Two passes of a box blur of the given radius, which is close to a Gaussian.
Mask Blurred(const Mask& mask, int radius);

// Lays the shader's colour over the canvas wherever the mask covers it, times opacity.
void Composite(Canvas& canvas, const Mask& mask, const Shader& colour, double opacity);

}  // namespace pictures
