#include "quovaintro/effects/row_stretch.h"

#include <cstring>
#include <vector>

#include "display/per_thread.h"

namespace effects {
namespace {

// The source column of each destination column of a span `width` columns wide: the
// truncated sums of repeated additions of 400 / width, which depend on the width alone.
// Kept for every width met so far, as the wobble's rows come back to the same widths in
// every frame.
const std::vector<std::uint16_t>& SpanColumns(std::int32_t width) {
  PER_THREAD std::vector<std::vector<std::uint16_t>> byWidth;
  if (std::size_t(width) >= byWidth.size()) byWidth.resize(std::size_t(width) + 1);
  std::vector<std::uint16_t>& columns = byWidth[std::size_t(width)];
  if (columns.empty()) {
    const double step = 400.0 / width;
    double sourceX = 0.0;
    for (std::int32_t x = 0; x < width; ++x) {
      columns.push_back(std::uint16_t(sourceX));
      sourceX += step;  // repeated addition, as the column sequence depends on its rounding
    }
  }
  return columns;
}

}  // namespace

void StretchRow(const std::uint8_t* sourceBits, std::int32_t sourcePitch, std::uint8_t* destinationBits,
                std::int32_t destinationPitch, std::int32_t row, std::int32_t left, std::int32_t right) {
  if (right <= left) return;
  const std::int32_t width = right - left;
  const std::uint16_t* columns = SpanColumns(width).data();
  const auto* __restrict source =
      reinterpret_cast<const std::uint32_t*>(sourceBits + std::intptr_t(row) * sourcePitch);
  auto* __restrict out =
      reinterpret_cast<std::uint32_t*>(destinationBits + std::intptr_t(row) * destinationPitch) + left;
  // Four columns gathered into one store: single pixel stores are the slower path.
  using Quad = std::uint32_t __attribute__((vector_size(16)));
  std::int32_t x = 0;
  for (; x + 4 <= width; x += 4) {
    const Quad quad = {source[columns[x]], source[columns[x + 1]], source[columns[x + 2]],
                       source[columns[x + 3]]};
    std::memcpy(out + x, &quad, sizeof quad);
  }
  for (; x < width; ++x) out[x] = source[columns[x]];
}

}  // namespace effects
