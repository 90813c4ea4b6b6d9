// Filling a triangle's rows from their spans, written once for the baseline and the AVX2
// forms (display/instruction_sets.h): with AVX2 an 8-pixel store is one instruction.
#pragma once

#include <cstdint>
#include <cstring>

#include "quovaintro/render3d/triangle_fill.h"

namespace render3d {
namespace {

// Pixels [from, to) of a row in the colour, from < to. Spans are short and of every length,
// so rather than a loop with a tail, whole 8-pixel (or 4-pixel) stores cover the span, the
// last one ending at its end and overlapping the one before.
inline void FillSpan(std::uint32_t* row, std::int32_t from, std::int32_t to, std::uint32_t colour) {
  using Eight = std::uint32_t __attribute__((vector_size(32)));
  using Four = std::uint32_t __attribute__((vector_size(16)));
  const std::int32_t count = to - from;
  if (count >= 8) {
    const Eight eight = {colour, colour, colour, colour, colour, colour, colour, colour};
    for (std::int32_t x = from; x < to - 8; x += 8) std::memcpy(row + x, &eight, sizeof eight);
    std::memcpy(row + to - 8, &eight, sizeof eight);
  } else if (count >= 4) {
    const Four four = {colour, colour, colour, colour};
    std::memcpy(row + from, &four, sizeof four);
    std::memcpy(row + to - 4, &four, sizeof four);
  } else {
    row[from] = colour;
    row[to - 1] = colour;
    row[from + count / 2] = colour;
  }
}

// Rows [first, last] from their spans, within the window.
inline void FillRows(std::int64_t first, std::int64_t last, const ScreenWindow& window,
                     const std::int32_t* spanMinX, const std::int32_t* spanMaxX, std::uint32_t colour,
                     std::uint8_t* bits, std::int32_t pitch) {
  for (std::int64_t row = first; row <= last; ++row) {
    // Span ends lie in 0 .. 800: a row's pixels in one fill.
    const std::int32_t from = spanMinX[row] > window.first[row] ? spanMinX[row] : window.first[row];
    const std::int32_t to = spanMaxX[row] < window.end[row] ? spanMaxX[row] : window.end[row];
    if (from >= to) continue;
    FillSpan(reinterpret_cast<std::uint32_t*>(bits + row * pitch), from, to, colour);
  }
}

}  // namespace
}  // namespace render3d
