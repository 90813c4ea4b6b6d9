#include "display/scale.h"

#include <cstring>
#include <vector>

namespace display {
namespace {

using Pixel = std::uint32_t;

// Pixel `column` of row `y` of the rectangle; never points outside the surface's memory
// for a pixel that the rectangle really covers.
Pixel* PixelAt(const PixelRect& rect, int column, int y) {
  return reinterpret_cast<Pixel*>(rect.bits + std::intptr_t(rect.top + y) * rect.pitch) +
         (rect.left + column);
}

// Columns [firstColumn, firstColumn + count) of one destination row, written from `out`
// on, from one source row that starts at the source rectangle's column 0. The common
// sizes get loops the compiler can vectorise, every other size goes through a column map.
void ScaleRow(const Pixel* source, Pixel* out, int sourceWidth, int destinationWidth, int firstColumn,
              int count, const std::vector<int>& columnMap) {
  if (destinationWidth == sourceWidth) {
    std::memcpy(out, source + firstColumn, std::size_t(count) * sizeof(Pixel));
  } else if (destinationWidth == 2 * sourceWidth) {
    // Column x takes source column x / 2: whole pairs, and a lone column at either end.
    int i = 0;
    if (firstColumn % 2 == 1) out[i++] = source[firstColumn / 2];
    const Pixel* from = source + (firstColumn + i) / 2;
    int pairs = (count - i) / 2;
    for (int k = 0; k < pairs; ++k) {
      out[i + 2 * k] = from[k];
      out[i + 2 * k + 1] = from[k];
    }
    if ((count - i) % 2 == 1) out[count - 1] = source[(firstColumn + count - 1) / 2];
  } else {
    for (int i = 0; i < count; ++i) out[i] = source[columnMap[std::size_t(i)]];
  }
}

}  // namespace

void ScaleNearest(const PixelRect& source, const PixelRect& destination, int firstColumn, int endColumn,
                  int firstRow, int endRow) {
  if (firstColumn >= endColumn || firstRow >= endRow || source.width <= 0 || source.height <= 0) return;

  std::vector<int> columnMap;
  if (destination.width != source.width && destination.width != 2 * source.width) {
    columnMap.resize(std::size_t(endColumn - firstColumn));
    for (int x = firstColumn; x < endColumn; ++x) {
      columnMap[std::size_t(x - firstColumn)] = NearestSource(x, source.width, destination.width);
    }
  }

  int count = endColumn - firstColumn;
  const Pixel* previousOut = nullptr;
  int previousSourceRow = -1;
  for (int y = firstRow; y < endRow; ++y) {
    Pixel* out = PixelAt(destination, firstColumn, y);
    int sourceRow = NearestSource(y, source.height, destination.height);
    if (sourceRow == previousSourceRow) {
      // An enlarged row repeats: copy the one just made instead of scaling it again.
      std::memcpy(out, previousOut, std::size_t(count) * sizeof(Pixel));
    } else {
      ScaleRow(PixelAt(source, 0, sourceRow), out, source.width, destination.width, firstColumn, count,
               columnMap);
    }
    previousOut = out;
    previousSourceRow = sourceRow;
  }
}

}  // namespace display
