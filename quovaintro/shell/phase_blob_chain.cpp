// BlobsPhase: eighty blobs one step apart along a Lissajous curve, the chain moving a
// step per tick, added into the blob field and shown straight into the back buffer.
#include <cmath>
#include <cstdint>

#include "quovaintro/shell/phases.h"
#include "quovaintro/shell/primitives.h"

void DrawBlobs(DWORD t) {
  ClearBlobField();
  for (DWORD j = 0; j < 80; ++j) {
    const double v = double(t % 800 + j);
    const auto x = std::int32_t(300 + 280 * std::sin(v * (1.0 / 11)));
    const auto y = std::int32_t(300 + 180 * std::sin(v * (1.0 / 14)));
    StampBlob(x, y);
  }
  ShowBlobField();
}
