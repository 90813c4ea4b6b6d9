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

// The blobs whose quotients reach field row y, in the blobs' order: each one's profile row
// placed so that field column x reads profile[x], and the columns [first, end) outside
// which its quotients are 0.
struct RowReach {
  const std::uint8_t* profiles[BlobCount];
  int first[BlobCount];
  int end[BlobCount];
  int count = 0;

  // Whether blob b has nothing but 0 for columns [x, x + width). Always inlined, so that the
  // AVX2 form's object holds no copy of its own (display/instruction_sets.h).
  [[gnu::always_inline]] bool Misses(int b, int x, int width) const {
    return end[b] <= x || first[b] >= x + width;
  }
};
RowReach BlobsReaching(const QuotientTable& table, int y, const int rows[BlobCount]);

// The sum is kept as its headroom below 255: adding q with the clamp is then taking q off
// the headroom down to 0, a saturating subtraction. The row goes chunk by chunk, each
// chunk's headroom a few vectors that every blob reaching the chunk takes its quotients
// from in turn, in the blobs' order. Half a row: five AVX2 vectors (ten SSE2 ones) of
// headroom, kept in registers across the blobs; measured faster than 32 or 64 columns, or
// the whole row through memory.
constexpr int FieldChunk = 160;
static_assert(FieldWidth % FieldChunk == 0);

// One row of field values, 0 to 255, for the blob rows of one frame. Inline, so that the
// caller's loop over the values sees that nothing else can reach them.
inline void FieldRow(const QuotientTable& table, int y, const int rows[BlobCount],
                     std::uint8_t values[FieldWidth]) {
  const RowReach reaching = BlobsReaching(table, y, rows);
  for (int x = 0; x < FieldWidth; x += FieldChunk) {
    std::uint8_t headroom[FieldChunk];
    for (int k = 0; k < FieldChunk; ++k) headroom[k] = 255;
    for (int b = 0; b < reaching.count; ++b) {
      if (reaching.Misses(b, x, FieldChunk)) continue;
      const std::uint8_t* profile = reaching.profiles[b] + x;
      for (int k = 0; k < FieldChunk; ++k) {
        const std::uint8_t h = headroom[k];
        const std::uint8_t q = profile[k];
        headroom[k] = std::uint8_t((h > q ? h : q) - q);
      }
    }
    for (int k = 0; k < FieldChunk; ++k) values[x + k] = std::uint8_t(255 - headroom[k]);
  }
}

}  // namespace quovablobs
