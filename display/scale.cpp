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

// The source column of each destination column in [firstColumn, firstColumn + count),
// kept from one call to the next: a program scales the same sizes every frame.
const int* ColumnMap(int sourceWidth, int destinationWidth, int firstColumn, int count) {
  struct Key {
    int sourceWidth, destinationWidth, firstColumn, count;
    bool operator==(const Key&) const = default;
  };
  thread_local Key key{};
  thread_local std::vector<int> map;
  const Key wanted{sourceWidth, destinationWidth, firstColumn, count};
  if (map.empty() || !(key == wanted)) {
    map.resize(std::size_t(count));
    for (int i = 0; i < count; ++i)
      map[std::size_t(i)] = NearestSource(firstColumn + i, sourceWidth, destinationWidth);
    key = wanted;
  }
  return map.data();
}

// Column x takes source column x / 2, written to one or two rows in the same pass.
void DoubleColumns(const Pixel* __restrict source, Pixel* __restrict out, Pixel* __restrict twin,
                   int firstColumn, int count) {
  int i = 0;
  if (firstColumn % 2 == 1) {
    out[0] = source[firstColumn / 2];
    if (twin != nullptr) twin[0] = out[0];
    i = 1;
  }
  const Pixel* __restrict from = source + (firstColumn + i) / 2;
  const int pairs = (count - i) / 2;
  Pixel* __restrict pairsOut = out + i;
  if (twin != nullptr) {
    Pixel* __restrict pairsTwin = twin + i;
    for (int k = 0; k < pairs; ++k) {
      const Pixel p = from[k];
      pairsOut[2 * k] = p;
      pairsOut[2 * k + 1] = p;
      pairsTwin[2 * k] = p;
      pairsTwin[2 * k + 1] = p;
    }
  } else {
    for (int k = 0; k < pairs; ++k) {
      const Pixel p = from[k];
      pairsOut[2 * k] = p;
      pairsOut[2 * k + 1] = p;
    }
  }
  if ((count - i) % 2 == 1) {
    out[count - 1] = source[(firstColumn + count - 1) / 2];
    if (twin != nullptr) twin[count - 1] = out[count - 1];
  }
}

// Columns [firstColumn, firstColumn + count) of one destination row, written from `out`
// on (and from `twin` on, when that is not null), from one source row that starts at the
// source rectangle's column 0. The common sizes get loops the compiler can vectorise,
// every other size goes through the column map.
void ScaleRow(const Pixel* source, Pixel* out, Pixel* twin, int sourceWidth, int destinationWidth,
              int firstColumn, int count) {
  if (destinationWidth == 2 * sourceWidth) {
    DoubleColumns(source, out, twin, firstColumn, count);
    return;
  }
  if (destinationWidth == sourceWidth) {
    std::memcpy(out, source + firstColumn, std::size_t(count) * sizeof(Pixel));
  } else {
    const int* columnMap = ColumnMap(sourceWidth, destinationWidth, firstColumn, count);
    for (int i = 0; i < count; ++i) out[i] = source[columnMap[i]];
  }
  if (twin != nullptr) std::memcpy(twin, out, std::size_t(count) * sizeof(Pixel));
}

}  // namespace

void ScaleNearest(const PixelRect& source, const PixelRect& destination, int firstColumn, int endColumn,
                  int firstRow, int endRow) {
  if (firstColumn >= endColumn || firstRow >= endRow || source.width <= 0 || source.height <= 0) return;

  const int count = endColumn - firstColumn;
  const Pixel* previousOut = nullptr;
  int previousSourceRow = -1;
  for (int y = firstRow; y < endRow; ++y) {
    Pixel* out = PixelAt(destination, firstColumn, y);
    const int sourceRow = NearestSource(y, source.height, destination.height);
    if (sourceRow == previousSourceRow) {
      // An enlarged row repeats: copy the one just made instead of scaling it again.
      std::memcpy(out, previousOut, std::size_t(count) * sizeof(Pixel));
      previousOut = out;
      continue;
    }
    // A row that the next one repeats is written to both in one pass.
    const bool repeated =
        y + 1 < endRow && NearestSource(y + 1, source.height, destination.height) == sourceRow;
    Pixel* twin = repeated ? PixelAt(destination, firstColumn, y + 1) : nullptr;
    ScaleRow(PixelAt(source, 0, sourceRow), out, twin, source.width, destination.width, firstColumn, count);
    previousSourceRow = sourceRow;
    previousOut = out;
    if (repeated) {
      previousOut = twin;
      ++y;
    }
  }
}

}  // namespace display
