#include "quovablobs/field.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "quovablobs/blobs.h"

namespace quovablobs {

namespace {

struct FilledQuotientTable : QuotientTable {
  FilledQuotientTable() {
    for (int dy = 0; dy < FieldHeight; ++dy) {
      for (int k = 0; k < Width; ++k) {
        int dx = k - (FieldWidth - 1);
        std::int32_t d = dy * dy + dx * dx + 1;
        profile[dy][k] = std::uint8_t(std::min(int(FieldGain / float(d)), 255));
      }
      reach[dy] = -1;
      for (int k = FieldWidth - 1; k < Width; ++k) {
        if (profile[dy][k] != 0) reach[dy] = k - (FieldWidth - 1);
      }
    }
  }
};

}  // namespace

const QuotientTable& Quotients() {
  static const std::unique_ptr<FilledQuotientTable> table = std::make_unique<FilledQuotientTable>();
  return *table;
}

void BlobRows(std::int32_t frame, int rows[BlobCount]) {
  for (int i = 0; i < BlobCount; ++i) {
    // i * frame in double: the same value as the integer product wherever that fits.
    rows[i] = int(std::sin(double(i) * double(frame) * 0.1) * 100 + 120);
  }
}

}  // namespace quovablobs
