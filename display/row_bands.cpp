#include "display/row_bands.h"

#include <algorithm>
#include <cstdint>

namespace display {

int RowCount(const std::vector<SharpScaler::Rows>& runs) {
  int rows = 0;
  for (const SharpScaler::Rows& run : runs) rows += run.end - run.first;
  return rows;
}

std::vector<SharpScaler::Rows> RowBand(const std::vector<SharpScaler::Rows>& runs, int band, int bands) {
  // The band's rows as counted through all the runs together.
  const std::int64_t total = RowCount(runs);
  const std::int64_t from = total * band / bands;
  const std::int64_t to = total * (band + 1) / bands;
  std::vector<SharpScaler::Rows> pieces;
  std::int64_t passed = 0;  // rows of the runs before this one
  for (const SharpScaler::Rows& run : runs) {
    const std::int64_t first = std::max(from - passed, std::int64_t(0));
    const std::int64_t end = std::min(to - passed, std::int64_t(run.end - run.first));
    if (first < end) pieces.push_back({run.first + int(first), run.first + int(end)});
    passed += run.end - run.first;
  }
  return pieces;
}

}  // namespace display
