#include "display/scale.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "display/instruction_sets.h"
#include "display/per_thread.h"
#include "display/scale_avx2.h"
#include "display/scale_loops.h"

#ifdef __wasm_simd128__
#include <wasm_simd128.h>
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

// How a destination row of a scaled copy takes its columns: the source column of each
// destination column, and, for enlarging copies, the same in blocks of 8 destination
// columns, block b being columns [8b, 8b + 8), whose source columns all lie within 8
// columns of the source row. Kept from one call to the next, as a program scales the same
// sizes every frame, and serves any columns of the row; rebuilt whenever the sizes change.
struct ColumnPlan {
  std::vector<int> map;
  std::vector<int> blockStart;   // the first of each block's 8 source columns
  std::vector<int> blockOffset;  // 8 per block: each column's source column less blockStart
  int blocks = 0;                // blocks from column 0 on, up to the first that does not fit
};

const ColumnPlan& PlanColumns(int sourceWidth, int destinationWidth) {
  struct Key {
    int sourceWidth, destinationWidth;
    bool operator==(const Key&) const = default;
  };
  PER_THREAD Key key{};
  PER_THREAD ColumnPlan plan;
  const Key wanted{sourceWidth, destinationWidth};
  if (!plan.map.empty() && key == wanted) return plan;
  key = wanted;
  plan.map.resize(std::size_t(destinationWidth));
  for (int x = 0; x < destinationWidth; ++x)
    plan.map[std::size_t(x)] = NearestSource(x, sourceWidth, destinationWidth);
  plan.blockStart.clear();
  plan.blockOffset.clear();
  plan.blocks = 0;
  for (int b = 0; 8 * (b + 1) <= destinationWidth; ++b) {
    // The row's last blocks load the row's last 8 columns.
    const int start = std::min(plan.map[std::size_t(8 * b)], sourceWidth - 8);
    if (start < 0 || plan.map[std::size_t(8 * b + 7)] - start > 7) break;
    plan.blockStart.push_back(start);
    for (int j = 0; j < 8; ++j) plan.blockOffset.push_back(plan.map[std::size_t(8 * b + j)] - start);
    ++plan.blocks;
  }
  return plan;
}

// Blocks [firstBlock, endBlock) of the plan, eight columns at a time, stored from `out` on
// and, unless it is null, from `second` on, where RunsBlocks().
#if defined(__wasm_simd128__)
// In the browser's 128-bit vectors: the block's 8 source pixels as two loads of 4, each
// column's bytes swizzled out of the load that holds it, the other load's swizzle giving
// zero (an index past 15 picks zero).
void ScaleBlocks(const Pixel* source, Pixel* out, Pixel* second, const ColumnPlan& plan, int firstBlock,
                 int endBlock) {
  const int* starts = plan.blockStart.data() + firstBlock;
  const int* offsets = plan.blockOffset.data() + 8 * firstBlock;
  // Offset k as the byte indices of its pixel, lowest first: 4k * 0x01010101 + 0x03020100.
  const v128_t toBytes = wasm_i32x4_splat(0x04040404);
  const v128_t byteOrder = wasm_i32x4_splat(0x03020100);
  const v128_t sixteen = wasm_i8x16_splat(16);
  for (int b = 0; b < endBlock - firstBlock; ++b) {
    const v128_t low = wasm_v128_load(source + starts[b]);
    const v128_t high = wasm_v128_load(source + starts[b] + 4);
    for (int half = 0; half < 8; half += 4) {
      const v128_t index =
          wasm_i32x4_add(wasm_i32x4_mul(wasm_v128_load(offsets + 8 * b + half), toBytes), byteOrder);
      const v128_t pixels = wasm_v128_or(wasm_i8x16_swizzle(low, index),
                                         wasm_i8x16_swizzle(high, wasm_i8x16_sub(index, sixteen)));
      wasm_v128_store(out + 8 * b + half, pixels);
      if (second != nullptr) wasm_v128_store(second + 8 * b + half, pixels);
    }
  }
}
bool RunsBlocks() { return true; }
#else
// With AVX2 only: the baseline has no permutation of 32-bit lanes by index.
void ScaleBlocks(const Pixel* source, Pixel* out, Pixel* second, const ColumnPlan& plan, int firstBlock,
                 int endBlock) {
  if constexpr (HasAvx2Files) {
    ScaleBlocksAvx2(source, out, second, plan.blockStart.data() + firstBlock,
                    plan.blockOffset.data() + 8 * firstBlock, endBlock - firstBlock);
  }
}
bool RunsBlocks() { return RunsAvx2(); }
#endif

// `count` columns through the map, four gathered into one store: single pixel stores
// cannot keep up with the rows' write-backs. The same goes into `second` unless it is null.
void ScaleMapped(const Pixel* __restrict source, Pixel* __restrict out, Pixel* __restrict second,
                 const int* __restrict map, int count) {
  using Quad = std::uint32_t __attribute__((vector_size(16)));
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    const Quad quad = {source[map[i]], source[map[i + 1]], source[map[i + 2]], source[map[i + 3]]};
    std::memcpy(out + i, &quad, sizeof quad);
    if (second != nullptr) std::memcpy(second + i, &quad, sizeof quad);
  }
  for (; i < count; ++i) {
    out[i] = source[map[i]];
    if (second != nullptr) second[i] = out[i];
  }
}

// Source pixel k into columns 2k and 2k + 1 of `first` and, unless it is null, of `second`.
void DoublePairs(const Pixel* __restrict from, Pixel* __restrict first, Pixel* __restrict second, int pairs) {
  if constexpr (HasAvx2Files) {
    if (RunsAvx2()) return DoublePairsAvx2(from, first, second, pairs);
  }
  int k = 0;
#ifdef __wasm_simd128__
  // The browser build's vectoriser leaves this loop scalar.
  for (; k + 4 <= pairs; k += 4) {
    const v128_t four = wasm_v128_load(from + k);
    const v128_t low = wasm_i32x4_shuffle(four, four, 0, 0, 1, 1);
    const v128_t high = wasm_i32x4_shuffle(four, four, 2, 2, 3, 3);
    wasm_v128_store(first + 2 * k, low);
    wasm_v128_store(first + 2 * k + 4, high);
    if (second != nullptr) {
      wasm_v128_store(second + 2 * k, low);
      wasm_v128_store(second + 2 * k + 4, high);
    }
  }
#endif
  DoublePairsFrom(k, from, first, second, pairs);
}

// Column x takes source column x / 2, in `first` and, unless it is null, in `second`: whole
// pairs, and a lone column at either end.
void DoubleColumns(const Pixel* source, Pixel* first, Pixel* second, int firstColumn, int count) {
  const auto put = [&](int i, Pixel pixel) {
    first[i] = pixel;
    if (second != nullptr) second[i] = pixel;
  };
  int i = 0;
  if (firstColumn % 2 == 1) put(i++, source[firstColumn / 2]);
  const int pairs = (count - i) / 2;
  DoublePairs(source + (firstColumn + i) / 2, first + i, second != nullptr ? second + i : nullptr, pairs);
  if ((count - i) % 2 == 1) put(count - 1, source[(firstColumn + count - 1) / 2]);
}

// One source column: the whole row is that pixel.
void FillColumns(Pixel pixel, Pixel* first, Pixel* second, int count) {
  if constexpr (HasAvx2Files) {
    if (RunsAvx2()) return FillColumnsAvx2(pixel, first, second, count);
  }
  FillRowWith(pixel, first, second, count);
}

// Columns [firstColumn, firstColumn + count) of one destination row, written from `first`
// on, and the same into `second` unless it is null, from one source row that starts at the
// source rectangle's column 0. The common sizes get loops the compiler can vectorise, every
// other size goes through the column plan.
void ScaleRow(const Pixel* source, Pixel* first, Pixel* second, int sourceWidth, int destinationWidth,
              int firstColumn, int count) {
  if (destinationWidth == 2 * sourceWidth) return DoubleColumns(source, first, second, firstColumn, count);
  if (sourceWidth == 1) return FillColumns(source[0], first, second, count);
  if (destinationWidth == sourceWidth) {
    std::memcpy(first, source + firstColumn, std::size_t(count) * sizeof(Pixel));
    if (second != nullptr) std::memcpy(second, first, std::size_t(count) * sizeof(Pixel));
    return;
  }
  // The plan's blocks that lie inside the columns, the map on either side of them.
  const ColumnPlan& plan = PlanColumns(sourceWidth, destinationWidth);
  const int* map = plan.map.data() + firstColumn;
  const int firstBlock = (firstColumn + 7) / 8;
  const int endBlock = RunsBlocks() ? std::min(plan.blocks, (firstColumn + count) / 8) : 0;
  if (firstBlock >= endBlock) return ScaleMapped(source, first, second, map, count);
  const auto from = [&](Pixel* row, int column) { return row != nullptr ? row + column : nullptr; };
  const int blocksFrom = 8 * firstBlock - firstColumn;
  const int blocksEnd = 8 * endBlock - firstColumn;
  if (blocksFrom > 0) ScaleMapped(source, first, second, map, blocksFrom);
  ScaleBlocks(source, first + blocksFrom, from(second, blocksFrom), plan, firstBlock, endBlock);
  if (count > blocksEnd)
    ScaleMapped(source, first + blocksEnd, from(second, blocksEnd), map + blocksEnd, count - blocksEnd);
}

}  // namespace

void ScaleNearest(const PixelRect& source, const PixelRect& destination, int firstColumn, int endColumn,
                  int firstRow, int endRow) {
  if (firstColumn >= endColumn || firstRow >= endRow || source.width <= 0 || source.height <= 0) return;

  const int count = endColumn - firstColumn;
  // Copied or enlarged by a whole factor, source row r is destination rows [factor r,
  // factor (r + 1)), and each run of rows takes the next source row: no division per run.
  const int factor = destination.height % source.height == 0 ? destination.height / source.height : 0;
  int sourceRow = NearestSource(firstRow, source.height, destination.height);
  for (int y = firstRow; y < endRow; ++sourceRow) {
    // Destination rows [y, end) take the same source row: the first two are made together,
    // any further ones are copied from the first.
    if (factor == 0) sourceRow = NearestSource(y, source.height, destination.height);
    const int end = y + 1 == endRow ? endRow
                    : factor > 0
                        ? std::min(endRow, factor * (sourceRow + 1))
                        : std::min(endRow, FirstTaking(sourceRow + 1, source.height, destination.height));
    Pixel* first = PixelAt(destination, firstColumn, y);
    ScaleRow(PixelAt(source, 0, sourceRow), first,
             end - y >= 2 ? PixelAt(destination, firstColumn, y + 1) : nullptr, source.width,
             destination.width, firstColumn, count);
    for (int row = y + 2; row < end; ++row)
      std::memcpy(PixelAt(destination, firstColumn, row), first, std::size_t(count) * sizeof(Pixel));
    y = end;
  }
}

}  // namespace display
