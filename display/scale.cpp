#include "display/scale.h"

#include <cstring>
#include <vector>

#include "display/per_thread.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace display {
namespace {

using Pixel = std::uint32_t;

// Pixel `column` of row `y` of the rectangle; never points outside the surface's memory
// for a pixel that the rectangle really covers.
Pixel* PixelAt(const PixelRect& rect, int column, int y) {
  return reinterpret_cast<Pixel*>(rect.bits + std::intptr_t(rect.top + y) * rect.pitch) +
         (rect.left + column);
}

// How one destination row of a scaled copy takes its columns: the source column of each
// destination column in [firstColumn, firstColumn + count), and, for enlarging copies,
// the same in blocks of 8 destination columns that all lie within 8 source columns from
// the block's first one. Kept from one call to the next, as a program scales the same
// sizes every frame; rebuilt whenever the sizes or the columns change.
struct ColumnPlan {
  std::vector<int> map;
  std::vector<int> blockStart;   // the source column of each block's first column
  std::vector<int> blockOffset;  // 8 per block: each column's source column less blockStart
  int blocks = 0;                // blocks whose 8 source columns all lie inside the row
};

const ColumnPlan& PlanColumns(int sourceWidth, int destinationWidth, int firstColumn, int count) {
  struct Key {
    int sourceWidth, destinationWidth, firstColumn, count;
    bool operator==(const Key&) const = default;
  };
  PER_THREAD Key key{};
  PER_THREAD ColumnPlan plan;
  const Key wanted{sourceWidth, destinationWidth, firstColumn, count};
  if (!plan.map.empty() && key == wanted) return plan;
  key = wanted;
  plan.map.resize(std::size_t(count));
  for (int i = 0; i < count; ++i)
    plan.map[std::size_t(i)] = NearestSource(firstColumn + i, sourceWidth, destinationWidth);
  plan.blockStart.clear();
  plan.blockOffset.clear();
  plan.blocks = 0;
  for (int b = 0; 8 * (b + 1) <= count; ++b) {
    const int start = plan.map[std::size_t(8 * b)];
    if (plan.map[std::size_t(8 * b + 7)] - start > 7 || start + 8 > sourceWidth) break;
    plan.blockStart.push_back(start);
    for (int j = 0; j < 8; ++j) plan.blockOffset.push_back(plan.map[std::size_t(8 * b + j)] - start);
    ++plan.blocks;
  }
  return plan;
}

#if defined(__x86_64__) && defined(__GNUC__)
// Eight columns at a time: one load of the block's source columns, one permutation.
__attribute__((target("avx2"))) int ScaleBlocks(const Pixel* source, Pixel* out, const ColumnPlan& plan) {
  for (int b = 0; b < plan.blocks; ++b) {
    const __m256i from =
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + plan.blockStart[std::size_t(b)]));
    const __m256i offsets =
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(plan.blockOffset.data() + 8 * b));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 8 * b), _mm256_permutevar8x32_epi32(from, offsets));
  }
  return 8 * plan.blocks;
}
bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#else
int ScaleBlocks(const Pixel*, Pixel*, const ColumnPlan&) { return 0; }
bool HasAvx2() { return false; }
#endif

// Columns through the map, four gathered into one store: single pixel stores cannot keep
// up with the rows' write-backs.
void ScaleMapped(const Pixel* __restrict source, Pixel* __restrict out, const int* __restrict map, int first,
                 int count) {
  using Quad = std::uint32_t __attribute__((vector_size(16)));
  int i = first;
  for (; i + 4 <= count; i += 4) {
    const Quad quad = {source[map[i]], source[map[i + 1]], source[map[i + 2]], source[map[i + 3]]};
    std::memcpy(out + i, &quad, sizeof quad);
  }
  for (; i < count; ++i) out[i] = source[map[i]];
}

// Column x takes source column x / 2: whole pairs, and a lone column at either end.
void DoubleColumns(const Pixel* __restrict source, Pixel* __restrict out, int firstColumn, int count) {
  int i = 0;
  if (firstColumn % 2 == 1) out[i++] = source[firstColumn / 2];
  const Pixel* __restrict from = source + (firstColumn + i) / 2;
  Pixel* __restrict pairs = out + i;
  for (int k = 0; k < (count - i) / 2; ++k) {
    pairs[2 * k] = from[k];
    pairs[2 * k + 1] = from[k];
  }
  if ((count - i) % 2 == 1) out[count - 1] = source[(firstColumn + count - 1) / 2];
}

// Columns [firstColumn, firstColumn + count) of one destination row, written from `out`
// on, from one source row that starts at the source rectangle's column 0. The common sizes
// get loops the compiler can vectorise, every other size goes through the column plan.
void ScaleRow(const Pixel* source, Pixel* out, int sourceWidth, int destinationWidth, int firstColumn,
              int count) {
  if (destinationWidth == 2 * sourceWidth) {
    DoubleColumns(source, out, firstColumn, count);
  } else if (destinationWidth == sourceWidth) {
    std::memcpy(out, source + firstColumn, std::size_t(count) * sizeof(Pixel));
  } else {
    const ColumnPlan& plan = PlanColumns(sourceWidth, destinationWidth, firstColumn, count);
    const int done = HasAvx2() ? ScaleBlocks(source, out, plan) : 0;
    ScaleMapped(source, out, plan.map.data(), done, count);
  }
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
      // An enlarged row repeats: copied from the one just made (a plain copy writes faster
      // than a second set of the scaling's stores).
      std::memcpy(out, previousOut, std::size_t(count) * sizeof(Pixel));
    } else {
      ScaleRow(PixelAt(source, 0, sourceRow), out, source.width, destination.width, firstColumn, count);
    }
    previousOut = out;
    previousSourceRow = sourceRow;
  }
}

}  // namespace display
