/*
 * Keeps a copy of the last frame without row padding and brings it up to date row by row while
 * comparing, so one pass both finds and stores the changes.
 */
#include "display/shown_frame.h"

#include <cstring>

namespace display {

std::vector<RowRun> ShownFrame::Changes(const std::uint8_t* frame, std::int32_t pitch, int width,
                                        int height) {
  // Kept rows lie `width` pixels apart, so another size cannot be compared; a new object's 0 x 0
  // sends its first non-empty frame here.
  if (width != width_ || height != height_) {
    Keep(frame, pitch, width, height);
    return height > 0 ? std::vector<RowRun>{{0, height - 1}} : std::vector<RowRun>{};
  }
  std::vector<RowRun> runs;
  // Pixels only: bytes between here and the pitch never count as a change.
  const std::size_t rowBytes = std::size_t(width) * 4;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = frame + std::intptr_t(y) * pitch;
    std::uint32_t* kept = pixels_.data() + std::size_t(y) * std::size_t(width);
    if (std::memcmp(row, kept, rowBytes) == 0) continue;
    std::memcpy(kept, row, rowBytes);
    // Changed rows 3, 4 and 7 give {3, 4} and {7, 7}.
    if (!runs.empty() && runs.back().last == y - 1) {
      runs.back().last = y;
    } else {
      runs.push_back({y, y});
    }
  }
  return runs;
}

void ShownFrame::Keep(const std::uint8_t* frame, std::int32_t pitch, int width, int height) {
  width_ = width;
  height_ = height;
  pixels_.resize(std::size_t(width) * std::size_t(height));
  for (int y = 0; y < height; ++y) {
    std::memcpy(pixels_.data() + std::size_t(y) * std::size_t(width), frame + std::intptr_t(y) * pitch,
                std::size_t(width) * 4);
  }
}

}  // namespace display
