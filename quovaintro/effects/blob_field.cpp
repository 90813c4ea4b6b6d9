#include "quovaintro/effects/blob_field.h"

#include <algorithm>
#include <cmath>

#include "display/pixels.h"

namespace effects {

void BuildBlobTable(std::uint8_t table[BlobSize * BlobSize]) {
  for (int c = 0; c < BlobSize; ++c) {
    for (int r = 0; r < BlobSize; ++r) {
      const double dc = c - 40;
      const double dr = r - 40;
      // The 0.001 keeps the centre just below 250.
      const double brightness = 250 - 14 * std::sqrt(dc * dc + dr * dr + 0.001);
      table[c * BlobSize + r] = std::uint8_t(std::max(0.0, brightness));
    }
  }
}

void ClearBlobField(std::uint8_t field[BlobFieldWidth * BlobFieldHeight]) {
  std::fill_n(field, BlobFieldWidth * BlobFieldHeight, 0);
}

void StampBlob(const std::uint8_t table[BlobSize * BlobSize],
               std::uint8_t field[BlobFieldWidth * BlobFieldHeight], std::int32_t x, std::int32_t y) {
  // Table and field are both column-major, so each column is one contiguous run.
  for (int c = 0; c < BlobSize; ++c) {
    std::uint8_t* fieldColumn = field + (x + c) * BlobFieldHeight + y;
    const std::uint8_t* tableColumn = table + c * BlobSize;
    for (int r = 0; r < BlobSize; ++r) {
      const int sum = fieldColumn[r] + tableColumn[r];
      fieldColumn[r] = std::uint8_t(std::min(sum, int(BlobFieldLimit)));
    }
  }
}

void ShowBlobField(const std::uint8_t field[BlobFieldWidth * BlobFieldHeight], std::uint8_t* bits,
                   std::int32_t pitch) {
  for (int y = 0; y < BlobFieldHeight; ++y) {
    for (int x = 0; x < BlobFieldWidth; ++x) {
      display::PutPixel32(std::uint16_t(x), std::uint16_t(y), 0, 0, field[x * BlobFieldHeight + y], bits,
                          pitch);
    }
  }
}

}  // namespace effects
