#include "quovaintro/effects/row_stretch.h"

#include <cstring>
#include <vector>

#include "display/instruction_sets.h"
#include "display/per_thread.h"
#include "quovaintro/effects/row_stretch_avx2.h"

#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
#endif

namespace effects {
namespace {

using Pixel = std::uint32_t;
constexpr std::int32_t SourceWidth = 400;

// How a span `width` columns wide takes its columns, which depends on the width alone: the
// source column of each destination column, the truncated sums of repeated additions of
// 400 / width; and the same for groups of four destination columns from the span's start,
// as each group's first source column and the four columns' offsets from it, for as long
// as the offsets stay under 8 and the group's 8 source pixels lie inside the row, so that
// one 8-pixel load holds the whole group.
struct SpanPlan {
  std::vector<std::uint16_t> columns;
  std::vector<std::int32_t> groupStart;
  std::vector<std::int32_t> groupOffset;  // four to a group, as LaneOffset gives them
};

// A group's offset as its vector lane holds it: as it is for AVX2's permutation; for
// WebAssembly's byte swizzle, the four byte indices of the pixel, lowest first.
constexpr std::int32_t LaneOffset(std::int32_t offset) {
#if defined(__wasm_simd128__)
  return 4 * offset * 0x01010101 + 0x03020100;
#else
  return offset;
#endif
}

SpanPlan PlanSpan(std::int32_t width) {
  SpanPlan plan;
  const double step = 400.0 / width;
  double sourceX = 0.0;
  for (std::int32_t x = 0; x < width; ++x) {
    plan.columns.push_back(std::uint16_t(sourceX));
    sourceX += step;  // repeated addition, as the column sequence depends on its rounding
  }
  for (std::size_t x = 0; x + 4 <= plan.columns.size(); x += 4) {
    const std::int32_t start = plan.columns[x];
    if (plan.columns[x + 3] - start > 7 || start + 8 > SourceWidth) break;
    plan.groupStart.push_back(start);
    for (std::size_t k = 0; k < 4; ++k) plan.groupOffset.push_back(LaneOffset(plan.columns[x + k] - start));
  }
  return plan;
}

// Kept for every width met so far, as the wobble's rows come back to the same widths in
// every frame.
const SpanPlan& PlanFor(std::int32_t width) {
  PER_THREAD std::vector<SpanPlan> byWidth;
  if (std::size_t(width) >= byWidth.size()) byWidth.resize(std::size_t(width) + 1);
  SpanPlan& plan = byWidth[std::size_t(width)];
  if (plan.columns.empty()) plan = PlanSpan(width);
  return plan;
}

// The planned groups, or as many of them as the vector code takes; returns the columns done.
#if defined(__wasm_simd128__)
// A group from two 4-pixel loads: each lane's bytes swizzled out of the load that holds
// it, the other load's swizzle giving zero (an index past 15 picks zero).
std::int32_t StretchGroups(const Pixel* source, Pixel* out, const SpanPlan& plan) {
  const v128_t sixteen = wasm_i8x16_splat(16);
  const auto groups = std::int32_t(plan.groupStart.size());
  for (std::int32_t g = 0; g < groups; ++g) {
    const Pixel* from = source + plan.groupStart[std::size_t(g)];
    const v128_t low = wasm_v128_load(plan.groupOffset.data() + 4 * g);
    const v128_t pixels =
        wasm_v128_or(wasm_i8x16_swizzle(wasm_v128_load(from), low),
                     wasm_i8x16_swizzle(wasm_v128_load(from + 4), wasm_i8x16_sub(low, sixteen)));
    wasm_v128_store(out + 4 * g, pixels);
  }
  return 4 * groups;
}
#else
// With AVX2 only, two groups to a vector.
std::int32_t StretchGroups(const Pixel* source, Pixel* out, const SpanPlan& plan) {
  if constexpr (display::HasAvx2Files) {
    if (display::RunsAvx2())
      return 8 * StretchGroupPairsAvx2(source, out, plan.groupStart.data(), plan.groupOffset.data(),
                                       std::int32_t(plan.groupStart.size() / 2));
  }
  return 0;
}
#endif

}  // namespace

void StretchRow(const std::uint8_t* sourceBits, std::int32_t sourcePitch, std::uint8_t* destinationBits,
                std::int32_t destinationPitch, std::int32_t row, std::int32_t left, std::int32_t right) {
  if (right <= left) return;
  const std::int32_t width = right - left;
  const SpanPlan& plan = PlanFor(width);
  const std::uint16_t* columns = plan.columns.data();
  const auto* __restrict source =
      reinterpret_cast<const Pixel*>(sourceBits + std::intptr_t(row) * sourcePitch);
  auto* __restrict out =
      reinterpret_cast<Pixel*>(destinationBits + std::intptr_t(row) * destinationPitch) + left;
  std::int32_t x = StretchGroups(source, out, plan);
  // Four columns gathered into one store: single pixel stores are the slower path.
  using Quad = Pixel __attribute__((vector_size(16)));
  for (; x + 4 <= width; x += 4) {
    const Quad quad = {source[columns[x]], source[columns[x + 1]], source[columns[x + 2]],
                       source[columns[x + 3]]};
    std::memcpy(out + x, &quad, sizeof quad);
  }
  for (; x < width; ++x) out[x] = source[columns[x]];
}

}  // namespace effects
