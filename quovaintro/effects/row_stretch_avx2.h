// The row stretch's AVX2 form (display/instruction_sets.h).
#pragma once

#include <cstdint>

namespace effects {

// `pairs` pairs of planned groups of four columns, two groups to each 8-pixel store: group g
// takes source columns starts[g] + offsets[4g + k]. Returns the pairs done.
std::int32_t StretchGroupPairsAvx2(const std::uint32_t* source, std::uint32_t* out,
                                   const std::int32_t* starts, const std::int32_t* offsets,
                                   std::int32_t pairs);

}  // namespace effects
