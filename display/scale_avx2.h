// The scaled copies' AVX2 forms (display/instruction_sets.h). Each writes into `first` and,
// unless it is null, the same into `second`.
#pragma once

#include <cstdint>

namespace display {

// `blocks` blocks of 8 columns: block b takes source columns starts[b] + offsets[8b + j].
void ScaleBlocksAvx2(const std::uint32_t* source, std::uint32_t* first, std::uint32_t* second,
                     const int* starts, const int* offsets, int blocks);
void DoublePairsAvx2(const std::uint32_t* from, std::uint32_t* first, std::uint32_t* second, int pairs);
void FillColumnsAvx2(std::uint32_t pixel, std::uint32_t* first, std::uint32_t* second, int count);

}  // namespace display
