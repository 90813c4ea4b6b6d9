// The metaball frame's AVX2 form (display/instruction_sets.h): steps 3 and 4 of a frame, as
// DrawField in blobs.cpp, with the table of quotients given.
#pragma once

#include <cstdint>

#include "quovablobs/field.h"

namespace quovablobs {

void DrawFieldAvx2(const QuotientTable& quotients, const int rows[BlobCount], std::uint8_t* bits,
                   std::int32_t pitch);

}  // namespace quovablobs
