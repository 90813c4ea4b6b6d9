// The sharp scaler's filtering in vectors (display/sharp_scale.cpp explains the whole-number
// form): the SSE2 forms for every x86-64 processor, the AVX2 forms in a file of their own
// (display/instruction_sets.h), which finish each row with the SSE2 ones.
#pragma once

#include <cstddef>
#include <cstdint>

#include "display/sharp_scale.h"

namespace display::sharp_filter {

// Rows filtered across are kept less Offset; DownRounding rounds the sum down at 65536ths
// and puts the offset back. Together they are 128 whole 65536ths, so a sum down left
// without them holds its byte less 128 in its upper 16 bits, which the AVX2 form takes.
constexpr int Offset = 32640;
constexpr std::int32_t DownRounding = Offset * 256 + 32768;
static_assert(DownRounding == 128 << 16);
// A row of no weight below is its row filtered across, rounded at 256ths: (word + Offset +
// 128) >> 8, the offset added as 16-bit words wrap.
constexpr int RoundBack = (Offset + 128) & 0xFFFF;

// Columns [from, count) of a row filtered across, each from its pixel pair and weights.
void AcrossPlain(const std::uint8_t* row, const std::int32_t* pixel, const std::int32_t* weights,
                 std::size_t from, std::size_t count, std::int16_t* across);
// Columns [0, count) the same.
void AcrossSse2(const std::uint8_t* row, const std::int32_t* pixel, const std::int32_t* weights,
                std::size_t count, std::int16_t* across);

// The AVX2 forms keep each whole eight columns of a row filtered across in the order 0, 1, 4,
// 5, 2, 3, 6, 7, two groups of four (SharpScaler::ColumnGroup): their results then pack to
// pixels in the columns' order, with no step across the 128-bit halves. Group g's half h
// holds two neighbouring columns from this one on.
constexpr std::size_t GroupColumn(std::size_t g, std::size_t half) {
  return g / 2 * 8 + g % 2 * 2 + half * 4;
}

// Columns [0, count) from the groups and their shuffles, then the groups listed as plain
// again from their pixel pairs; the last count % 8 columns in their own order.
void AcrossAvx2(const std::uint8_t* row, const std::int32_t* pixel, const std::int32_t* weights,
                const SharpScaler::ColumnGroup* groups, const std::int8_t* shuffles,
                const std::uint32_t* plainGroups, std::size_t plainCount, std::size_t count,
                std::int16_t* across);

// Output rows that take the same blend: each result is stored into all of them, which
// costs less than copying a row once written.
struct OutputRows {
  std::uint8_t* first;
  std::intptr_t pitch;
  int count;

  OutputRows From(std::size_t byte) const { return {first + byte, pitch, count}; }
  std::uint8_t* Row(int r) const { return first + r * pitch; }
};

// `bytes` bytes of output rows from two rows filtered across, the lower one weighted wy
// (AVX2: rows in its order).
void DownSse2(const std::int16_t* upper, const std::int16_t* lower, std::int32_t wy, std::size_t bytes,
              OutputRows out);
void DownAvx2(const std::int16_t* upper, const std::int16_t* lower, std::int32_t wy, std::size_t bytes,
              OutputRows out);

// `bytes` bytes of output rows from one row filtered across, alone (AVX2: in its order).
void RoundSse2(const std::int16_t* across, std::size_t bytes, OutputRows out);
void RoundAvx2(const std::int16_t* across, std::size_t bytes, OutputRows out);

}  // namespace display::sharp_filter
