// Runs of output rows to redraw, cut into bands of about equal numbers of rows, one for
// each thread that draws them.
#pragma once

#include <vector>

#include "display/sharp_scale.h"

namespace display {

// The rows of all `runs` together (each [first, end), from the top down).
int RowCount(const std::vector<SharpScaler::Rows>& runs);
// Band `band` of `bands`: the pieces of the runs that fall in it, from the top down. The
// bands together hold every row of the runs once.
std::vector<SharpScaler::Rows> RowBand(const std::vector<SharpScaler::Rows>& runs, int band, int bands);

}  // namespace display
