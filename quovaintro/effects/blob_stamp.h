// StampBlob's loop, written once for the baseline and the AVX2 forms
// (display/instruction_sets.h).
#pragma once

#include <cstdint>

#include "quovaintro/effects/blob_field.h"

namespace effects {
namespace {

inline void AddBlob(const std::uint8_t table[BlobSize * BlobSize],
                    std::uint8_t field[BlobFieldWidth * BlobFieldHeight], std::int32_t x, std::int32_t y) {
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

}  // namespace
}  // namespace effects
