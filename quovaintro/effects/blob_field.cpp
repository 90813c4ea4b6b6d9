#include "quovaintro/effects/blob_field.h"

#include <algorithm>
#include <cmath>

#include "display/vector_clones.h"

namespace effects {

void BuildBlobTable(std::uint8_t table[BlobSize * BlobSize]) {
  for (int c = 0; c < BlobSize; ++c) {
    for (int r = 0; r < BlobSize; ++r) {
      const double dc = c - 40;
      const double dr = r - 40;
      // The 0.001 keeps the centre just below 250.
      const double brightness = 250 - 14 * std::sqrt(dc * dc + dr * dr + 0.001);
      table[r * BlobSize + c] = std::uint8_t(std::max(0.0, brightness));
    }
  }
}

void ClearBlobField(std::uint8_t field[BlobFieldWidth * BlobFieldHeight]) {
  std::fill_n(field, BlobFieldWidth * BlobFieldHeight, 0);
}

VECTOR_CLONES void StampBlob(const std::uint8_t table[BlobSize * BlobSize],
                             std::uint8_t field[BlobFieldWidth * BlobFieldHeight], std::int32_t x,
                             std::int32_t y) {
  static_assert(BlobLitFirst + BlobLitRows <= BlobSize && BlobLitFirst + BlobLitColumns <= BlobSize);
  for (int r = BlobLitFirst; r < BlobLitFirst + BlobLitRows; ++r) {
    std::uint8_t* __restrict fieldRow = field + (y + r) * BlobFieldWidth + x + BlobLitFirst;
    const std::uint8_t* __restrict tableRow = table + r * BlobSize + BlobLitFirst;
    // min(f + t, 250) as f + min(t, 250 - f): the same sum in byte arithmetic, which the
    // compiler vectorises as a subtraction, a minimum and an addition; field bytes never
    // exceed 250.
    for (int c = 0; c < BlobLitColumns; ++c) {
      const std::uint8_t f = fieldRow[c];
      const std::uint8_t t = tableRow[c];
      const std::uint8_t room = std::uint8_t(BlobFieldLimit - f);
      fieldRow[c] = std::uint8_t(f + (t < room ? t : room));
    }
  }
}

VECTOR_CLONES void ShowBlobField(const std::uint8_t field[BlobFieldWidth * BlobFieldHeight],
                                 std::uint8_t* bits, std::int32_t pitch) {
  for (int y = 0; y < BlobFieldHeight; ++y) {
    const std::uint8_t* __restrict fieldRow = field + y * BlobFieldWidth;
    auto* __restrict pixels = reinterpret_cast<std::uint32_t*>(bits + std::intptr_t(y) * pitch);
    for (int x = 0; x < BlobFieldWidth; ++x) pixels[x] = fieldRow[x];  // blue, red and green 0
  }
}

}  // namespace effects
