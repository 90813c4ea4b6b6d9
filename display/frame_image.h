// A frame copied out of its surface, for tools and tests that keep, compare or write frames.
#pragma once

#include <cstdint>
#include <vector>

#include "display/surface.h"

namespace display {

// 0x00RRGGBB pixels, rows packed top first.
struct FrameImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

inline FrameImage CopyFrame(const IDirectDrawSurface7& frame) {
  FrameImage image{frame.width, frame.height, {}};
  image.pixels.reserve(std::size_t(frame.width) * frame.height);
  for (int y = 0; y < frame.height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(frame.bits + std::intptr_t(y) * frame.pitch);
    image.pixels.insert(image.pixels.end(), row, row + frame.width);
  }
  return image;
}

}  // namespace display
