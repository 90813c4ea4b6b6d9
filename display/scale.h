// Nearest-neighbour scaling of pixel rectangles: destination pixel (dx, dy) of a dw x dh
// rectangle takes source pixel ((2dx + 1) sw / 2dw, (2dy + 1) sh / 2dh) of a sw x sh one,
// the source pixel under its centre. Exactly twice the size doubles every pixel.
#pragma once

#include <cstdint>

namespace display {

// A rectangle of a surface: its pixel (x, y) lies at
// bits + (top + y) * pitch + 4 * (left + x), where bits is the surface's memory.
struct PixelRect {
  std::uint8_t* bits;
  std::int32_t pitch;  // bytes per row
  int left;
  int top;
  int width;
  int height;
};

// The source column or row under the centre of destination column or row `index`.
constexpr int NearestSource(int index, int sourceSize, int destinationSize) {
  return int(((2 * std::int64_t(index) + 1) * sourceSize) / (2 * std::int64_t(destinationSize)));
}

// The first destination row (or column) whose source row is `sourceIndex` or later, so
// that source rows [a, b) reach destination rows [FirstTaking(a), FirstTaking(b)).
constexpr int FirstTaking(int sourceIndex, int sourceSize, int destinationSize) {
  // Enlarged by a whole factor, source row r is destination rows [factor r, factor (r + 1)).
  if (destinationSize % sourceSize == 0) return sourceIndex * (destinationSize / sourceSize);
  int index = int(std::int64_t(sourceIndex) * destinationSize / sourceSize);
  while (index > 0 && NearestSource(index - 1, sourceSize, destinationSize) >= sourceIndex) --index;
  while (index < destinationSize && NearestSource(index, sourceSize, destinationSize) < sourceIndex) ++index;
  return index;
}

// Fills columns [firstColumn, endColumn) and rows [firstRow, endRow) of `destination`
// (in its own coordinates) from the whole of `source`; the rest of it, which the caller
// may have clipped away, is not touched. The rectangles must not overlap.
void ScaleNearest(const PixelRect& source, const PixelRect& destination, int firstColumn, int endColumn,
                  int firstRow, int endRow);

// The whole of `source` onto the whole of `destination`.
inline void ScaleNearest(const PixelRect& source, const PixelRect& destination) {
  ScaleNearest(source, destination, 0, destination.width, 0, destination.height);
}

}  // namespace display
