// The blob field's AVX2 forms (display/instruction_sets.h), as StampBlob and ShowBlobField.
#pragma once

#include <cstdint>

#include "quovaintro/effects/blob_field.h"

namespace effects {

void StampBlobAvx2(const std::uint8_t table[BlobSize * BlobSize],
                   std::uint8_t field[BlobFieldWidth * BlobFieldHeight], std::int32_t x, std::int32_t y);
void ShowBlobFieldAvx2(const std::uint8_t field[BlobFieldWidth * BlobFieldHeight], std::uint8_t* bits,
                       std::int32_t pitch);

}  // namespace effects
