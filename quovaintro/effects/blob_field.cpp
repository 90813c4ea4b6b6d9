#include "quovaintro/effects/blob_field.h"

#include <algorithm>
#include <cmath>

#include "display/instruction_sets.h"
#include "quovaintro/effects/blob_field_avx2.h"
#include "quovaintro/effects/blob_stamp.h"

#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
#endif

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

void StampBlob(const std::uint8_t table[BlobSize * BlobSize],
               std::uint8_t field[BlobFieldWidth * BlobFieldHeight], std::int32_t x, std::int32_t y) {
  if constexpr (display::HasAvx2Files) {
    if (display::RunsAvx2()) return StampBlobAvx2(table, field, x, y);
  }
  AddBlob(table, field, x, y);
}

namespace {

// Each field byte as the blue of a pixel with red and green 0, row by row; the compiler
// vectorises it.
void ShowRows(const std::uint8_t* __restrict field, std::uint8_t* bits, std::int32_t pitch) {
  for (int y = 0; y < BlobFieldHeight; ++y) {
    const std::uint8_t* __restrict fieldRow = field + y * BlobFieldWidth;
#if defined(__wasm_simd128__)
    // Clang widens four bytes at a time here, each through a shuffle; widening 16 loaded at
    // once in two steps of halves is faster in the browser.
    std::uint8_t* pixels = bits + std::intptr_t(y) * pitch;
    for (int x = 0; x < BlobFieldWidth; x += 16) {
      const v128_t bytes = wasm_v128_load(fieldRow + x);
      const v128_t low = wasm_u16x8_extend_low_u8x16(bytes);
      const v128_t high = wasm_u16x8_extend_high_u8x16(bytes);
      wasm_v128_store(pixels + 4 * x, wasm_u32x4_extend_low_u16x8(low));
      wasm_v128_store(pixels + 4 * x + 16, wasm_u32x4_extend_high_u16x8(low));
      wasm_v128_store(pixels + 4 * x + 32, wasm_u32x4_extend_low_u16x8(high));
      wasm_v128_store(pixels + 4 * x + 48, wasm_u32x4_extend_high_u16x8(high));
    }
#else
    auto* __restrict pixels = reinterpret_cast<std::uint32_t*>(bits + std::intptr_t(y) * pitch);
    for (int x = 0; x < BlobFieldWidth; ++x) pixels[x] = fieldRow[x];
#endif
  }
}

}  // namespace

void ShowBlobField(const std::uint8_t field[BlobFieldWidth * BlobFieldHeight], std::uint8_t* bits,
                   std::int32_t pitch) {
  if constexpr (display::HasAvx2Files) {
    if (display::RunsAvx2()) return ShowBlobFieldAvx2(field, bits, pitch);
  }
  ShowRows(field, bits, pitch);
}

}  // namespace effects
