/*
 * Stores coverage row by row, derives grown or softened masks from it, and blends a shader's
 * colour through one onto a canvas. Reads off the mask give 0 and writes there are dropped, so the
 * filters let their windows run past the edges. Each filter fills a fresh mask, so its results
 * never feed back into its input.
 */
#include "tools/make-assets/pictures/mask.h"

#include <algorithm>

namespace pictures {

Mask::Mask(int width, int height)
    : width_(width), height_(height), cover_(static_cast<std::size_t>(width) * height) {}

double Mask::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return cover_[static_cast<std::size_t>(y) * width_ + x];
}

void Mask::Cover(int x, int y, double value) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  double& cover = cover_[static_cast<std::size_t>(y) * width_ + x];
  // Overlapping shapes keep the larger coverage instead of adding up: 0.4 over 0.7 stays 0.7, and
  // 1.3 is stored as 1.
  cover = std::max(cover, std::min(value, 1.0));
}

Mask Widened(const Mask& mask, int radius) {
  Mask out(mask.Width(), mask.Height());
  for (int y = 0; y < mask.Height(); ++y) {
    for (int x = 0; x < mask.Width(); ++x) {
      double best = 0;
      for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
          // Keeps the window round: at radius 1 the diagonal neighbours drop out, as 1 + 1 > 1.
          if (dx * dx + dy * dy <= radius * radius) best = std::max(best, mask.At(x + dx, y + dy));
        }
      }
      out.Cover(x, y, best);
    }
  }
  return out;
}

namespace {

// One box blur along rows (horizontal) or columns.
Mask BoxBlur(const Mask& mask, int radius, bool horizontal) {
  Mask out(mask.Width(), mask.Height());
  // Radius 4 averages 9 samples; those off the mask count as 0, so coverage thins near the edges.
  const double weight = 1.0 / (2 * radius + 1);
  for (int y = 0; y < mask.Height(); ++y) {
    for (int x = 0; x < mask.Width(); ++x) {
      double sum = 0;
      for (int d = -radius; d <= radius; ++d) {
        sum += horizontal ? mask.At(x + d, y) : mask.At(x, y + d);
      }
      out.Cover(x, y, sum * weight);
    }
  }
  return out;
}

}  // namespace

Mask Blurred(const Mask& mask, int radius) {
  Mask once = BoxBlur(BoxBlur(mask, radius, true), radius, false);
  return BoxBlur(BoxBlur(once, radius, true), radius, false);
}

void Composite(Canvas& canvas, const Mask& mask, const Shader& colour, double opacity) {
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      const double cover = mask.At(x, y) * opacity;
      if (cover > 0) canvas.Blend(x, y, colour(x + 0.5, y + 0.5), cover);
    }
  }
}

}  // namespace pictures
