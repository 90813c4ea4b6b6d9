#include "quovablobs/field.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "quovablobs/blobs.h"

namespace {

constexpr int Clamp = 255;
constexpr int ProfileWidth = 2 * FieldWidth - 1;  // every column offset -319 .. 319

// One blob's quotient for every row distance and column offset, clamped at 255. Clamping
// each quotient first changes no clamped sum, as none is negative. Built once: the field
// then costs additions only, in loops the compiler can vectorise.
struct QuotientTable {
  std::uint8_t profile[FieldHeight][ProfileWidth];

  QuotientTable() {
    for (int dy = 0; dy < FieldHeight; ++dy) {
      for (int k = 0; k < ProfileWidth; ++k) {
        int dx = k - (FieldWidth - 1);
        std::int32_t d = dy * dy + dx * dx + 1;
        profile[dy][k] = std::uint8_t(std::min(int(FieldGain / float(d)), Clamp));
      }
    }
  }
};

const QuotientTable& Quotients() {
  static const std::unique_ptr<QuotientTable> table = std::make_unique<QuotientTable>();
  return *table;
}

}  // namespace

void BlobRows(std::int32_t frame, int rows[BlobCount]) {
  for (int i = 0; i < BlobCount; ++i) {
    // i * frame in double: the same value as the integer product wherever that fits.
    rows[i] = int(std::sin(double(i) * double(frame) * 0.1) * 100 + 120);
  }
}

void FieldRow(int y, const int rows[BlobCount], std::uint8_t values[FieldWidth]) {
  const QuotientTable& table = Quotients();
  std::uint16_t sums[FieldWidth] = {};  // at most 10 x 255
  for (int i = 0; i < BlobCount; ++i) {
    int dy = std::abs(rows[i] - y);
    assert(dy < FieldHeight && "blob rows lie between 20 and 220");
    // Column x of the field is offset x - BlobX(i) from the blob.
    const std::uint8_t* profile = table.profile[dy] + (FieldWidth - 1 - BlobX(i));
    for (int x = 0; x < FieldWidth; ++x) sums[x] = std::uint16_t(sums[x] + profile[x]);
  }
  for (int x = 0; x < FieldWidth; ++x) values[x] = std::uint8_t(std::min<int>(sums[x], Clamp));
}
