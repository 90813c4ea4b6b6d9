// Runs of output rows cut into bands for threads: each band about as many rows as the
// others, and all together every row of the runs once, in their order.
#include "display/row_bands.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Rows = std::vector<std::pair<int, int>>;

Rows Band(const std::vector<display::SharpScaler::Rows>& runs, int band, int bands) {
  Rows rows;
  for (const display::SharpScaler::Rows& piece : display::RowBand(runs, band, bands))
    rows.emplace_back(piece.first, piece.end);
  return rows;
}

TEST(RowBands, BandsShareTheRowsOfTheRunsOutInOrder) {
  const std::vector<display::SharpScaler::Rows> runs = {{10, 20}, {30, 31}, {40, 59}};
  EXPECT_EQ(display::RowCount(runs), 30);
  EXPECT_EQ(Band(runs, 0, 1), (Rows{{10, 20}, {30, 31}, {40, 59}}));
  EXPECT_EQ(Band(runs, 0, 3), (Rows{{10, 20}}));
  EXPECT_EQ(Band(runs, 1, 3), (Rows{{30, 31}, {40, 49}}));
  EXPECT_EQ(Band(runs, 2, 3), (Rows{{49, 59}}));
  EXPECT_EQ(Band(runs, 0, 4), (Rows{{10, 17}}));  // 7, 8, 7 and 8 rows
  EXPECT_EQ(Band(runs, 1, 4), (Rows{{17, 20}, {30, 31}, {40, 44}}));
  EXPECT_EQ(Band(runs, 3, 4), (Rows{{51, 59}}));
}

TEST(RowBands, EveryRowFallsInOneBand) {
  const std::vector<std::vector<display::SharpScaler::Rows>> cases = {
      {}, {{0, 1}}, {{0, 2}}, {{5, 6}, {7, 8}}, {{0, 1080}}, {{3, 100}, {120, 121}, {200, 777}}};
  for (const auto& runs : cases) {
    for (int bands = 1; bands <= 7; ++bands) {
      Rows joined;
      for (int band = 0; band < bands; ++band) {
        for (const auto& [first, end] : Band(runs, band, bands)) {
          EXPECT_LT(first, end);
          if (!joined.empty() && joined.back().second == first) {
            joined.back().second = end;  // a run cut between bands
          } else {
            joined.emplace_back(first, end);
          }
        }
      }
      Rows expected;
      for (const auto& run : runs) expected.emplace_back(run.first, run.end);
      EXPECT_EQ(joined, expected) << bands << " bands";
    }
  }
}

}  // namespace
