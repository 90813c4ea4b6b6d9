#include "quovablobs/field.h"

#include <algorithm>
#include <cmath>

namespace quovablobs {

void BuildQuotientTable(float gain, QuotientTable* table) {
  for (int dy = 0; dy < FieldHeight; ++dy) {
    for (int k = 0; k < QuotientTable::Width; ++k) {
      int dx = k - (FieldWidth - 1);
      std::int32_t d = dy * dy + dx * dx + 1;
      table->profile[dy][k] = std::uint8_t(std::min(int(gain / float(d)), 255));
    }
    table->reach[dy] = -1;
    for (int k = FieldWidth - 1; k < QuotientTable::Width; ++k) {
      if (table->profile[dy][k] != 0) table->reach[dy] = k - (FieldWidth - 1);
    }
  }
}

void BlobRows(std::int32_t frame, int rows[BlobCount]) {
  for (int i = 0; i < BlobCount; ++i) {
    // i * frame in double: the same value as the integer product wherever that fits.
    rows[i] = int(std::sin(double(i) * double(frame) * 0.1) * 100 + 120);
  }
}

RowReach BlobsReaching(const QuotientTable& table, int y, const int rows[BlobCount]) {
  RowReach reaching;
  for (int i = 0; i < BlobCount; ++i) {
    const int dy = rows[i] > y ? rows[i] - y : y - rows[i];  // rows lie in 20 .. 220
    const int reach = table.reach[dy];
    if (reach < 0) continue;
    // Column x of the field is offset x - BlobX(i) from the blob.
    reaching.profiles[reaching.count] = table.profile[dy] + (FieldWidth - 1 - BlobX(i));
    reaching.first[reaching.count] = BlobX(i) - reach;
    reaching.end[reaching.count] = BlobX(i) + reach + 1;
    ++reaching.count;
  }
  return reaching;
}

}  // namespace quovablobs
