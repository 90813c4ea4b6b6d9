// The sharp scaler's filtering in vectors (display/sharp_scale.cpp explains the whole-number
// form): the SSE2 forms for every x86-64 processor, the AVX2 forms in a file of their own
// (display/instruction_sets.h), which finish each row with the SSE2 ones.
#pragma once

#include <cstddef>
#include <cstdint>

#include "display/sharp_scale.h"

namespace display::sharp_filter {

// Rows filtered across are kept less Offset; DownRounding rounds the sum down at 65536ths
// and puts the offset back.
constexpr int Offset = 32768;
constexpr std::int32_t DownRounding = Offset * 256 + 32768;
// A row of no weight below is its row filtered across, rounded at 256ths: (word + Offset +
// 128) >> 8, the offset added as 16-bit words wrap.
constexpr int RoundBack = (Offset + 128) & 0xFFFF;

// Columns [0, count) of a row filtered across, each from its pixel pair and weights.
void AcrossSse2(const std::uint8_t* row, const std::int32_t* pixel, const std::int32_t* weights,
                std::size_t count, std::int16_t* across);
// The same, the first `paired` columns from the column pairs and their byte shuffles.
void AcrossAvx2(const std::uint8_t* row, const std::int32_t* pixel, const std::int32_t* weights,
                const SharpScaler::ColumnPair* pairs, const std::int8_t* shuffles, std::size_t paired,
                std::size_t count, std::int16_t* across);

// Output rows that take the same blend: each result is stored into all of them, which
// costs less than copying a row once written.
struct OutputRows {
  std::uint8_t* first;
  std::intptr_t pitch;
  int count;

  OutputRows From(std::size_t byte) const { return {first + byte, pitch, count}; }
  std::uint8_t* Row(int r) const { return first + r * pitch; }
};

// `bytes` bytes of output rows from two rows filtered across, the lower one weighted wy.
void DownSse2(const std::int16_t* upper, const std::int16_t* lower, std::int32_t wy, std::size_t bytes,
              OutputRows out);
void DownAvx2(const std::int16_t* upper, const std::int16_t* lower, std::int32_t wy, std::size_t bytes,
              OutputRows out);

// `bytes` bytes of output rows from one row filtered across, alone.
void RoundSse2(const std::int16_t* across, std::size_t bytes, OutputRows out);
void RoundAvx2(const std::int16_t* across, std::size_t bytes, OutputRows out);

}  // namespace display::sharp_filter
