#include "quovaintro/effects/blob_field.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "quovaintro/state/intro_state.h"

std::uint8_t BlobTable[BlobSize * BlobSize];
std::uint8_t BlobField[BlobFieldWidth * BlobFieldHeight];

void BuildBlobTable() {
  for (int c = 0; c < BlobSize; ++c) {
    for (int r = 0; r < BlobSize; ++r) {
      const double dc = c - 40;
      const double dr = r - 40;
      // The 0.001 keeps the centre just below 250.
      const double brightness = 250 - 14 * std::sqrt(dc * dc + dr * dr + 0.001);
      BlobTable[c * BlobSize + r] = std::uint8_t(std::max(0.0, brightness));
    }
  }
}

void ClearBlobField() { std::fill(std::begin(BlobField), std::end(BlobField), 0); }

void StampBlob(std::int32_t x, std::int32_t y) {
  // Table and field are both column-major, so each column is one contiguous run.
  for (int c = 0; c < BlobSize; ++c) {
    std::uint8_t* field = BlobField + (x + c) * BlobFieldHeight + y;
    const std::uint8_t* table = BlobTable + c * BlobSize;
    for (int r = 0; r < BlobSize; ++r) {
      const int sum = field[r] + table[r];
      field[r] = std::uint8_t(std::min(sum, int(BlobFieldLimit)));
    }
  }
}

void ShowBlobField() {
  Gfx->Lock(Gfx->BackBuffer);
  for (int y = 0; y < BlobFieldHeight; ++y) {
    for (int x = 0; x < BlobFieldWidth; ++x) {
      VornGFX::PutPixel32(std::uint16_t(x), std::uint16_t(y), 0, 0, BlobField[x * BlobFieldHeight + y],
                          Gfx->BackBits, Gfx->BackPitch);
    }
  }
  Gfx->UnLock(Gfx->BackBuffer);
}
