// The metaball field as plain arithmetic over a 320 x 240 grid: blob i sits at
// x = 10 + 32 i, y = 120 + 100 sin(0.1 i t); a pixel's value is the sum over the blobs of
// FieldGain / ((yi - y)^2 + (xi - x)^2 + 1), each quotient truncated before it is added,
// clamped at 255.
#pragma once

#include <cstdint>

namespace quovablobs {

constexpr int BlobCount = 10;
constexpr int FieldWidth = 320;
constexpr int FieldHeight = 240;

constexpr int BlobX(int blob) { return 10 + 32 * blob; }

// The centres' rows at animation time `frame`.
void BlobRows(std::int32_t frame, int rows[BlobCount]);

// One blob's quotient for every row distance and column offset, clamped at 255. Clamping
// each quotient first changes no clamped sum, as none is negative. Built at start-up: the
// field then costs additions only, in loops the compiler can vectorise.
struct QuotientTable {
  static constexpr int Width = 2 * FieldWidth - 1;  // column offsets -319 .. 319
  std::uint8_t profile[FieldHeight][Width];
  // The largest column offset whose quotient is not 0 at each row distance, or -1.
  int reach[FieldHeight];
};
// Fills the table for blobs of strength `gain`: gain / d in float, truncated, for
// d = dy^2 + dx^2 + 1.
void BuildQuotientTable(float gain, QuotientTable* table);

// One row of field values, 0 to 255, for the blob rows of one frame. Inline, so that the
// caller's loop over the values sees that nothing else can reach them.
inline void FieldRow(const QuotientTable& table, int y, const int rows[BlobCount],
                     std::uint8_t values[FieldWidth]) {
  constexpr int Chunk = 16;  // a fixed-length inner loop, which the compiler vectorises
  static_assert(FieldWidth % Chunk == 0);
  // The sum is kept as its headroom below 255: adding q with the clamp is then taking q
  // off the headroom down to 0, max(h, q) - q, two plain vector operations.
  std::uint8_t headroom[FieldWidth];
  for (int x = 0; x < FieldWidth; ++x) headroom[x] = 255;
  for (int i = 0; i < BlobCount; ++i) {
    int dy = rows[i] > y ? rows[i] - y : y - rows[i];  // rows lie in 20 .. 220
    int reach = table.reach[dy];
    if (reach < 0) continue;
    // Column x of the field is offset x - BlobX(i) from the blob; only the chunks that the
    // blob reaches get anything added.
    const std::uint8_t* profile = table.profile[dy] + (FieldWidth - 1 - BlobX(i));
    int first = (BlobX(i) - reach > 0 ? BlobX(i) - reach : 0) / Chunk * Chunk;
    int end = BlobX(i) + reach + 1 < FieldWidth ? BlobX(i) + reach + 1 : FieldWidth;
    for (int x = first; x < end; x += Chunk) {
      for (int k = x; k < x + Chunk; ++k) {
        std::uint8_t h = headroom[k];
        std::uint8_t q = profile[k];
        headroom[k] = std::uint8_t((h > q ? h : q) - q);
      }
    }
  }
  for (int x = 0; x < FieldWidth; ++x) values[x] = std::uint8_t(255 - headroom[x]);
}

}  // namespace quovablobs
