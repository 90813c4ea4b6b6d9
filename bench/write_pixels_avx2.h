// floor/write_frame's loop in AVX2 (display/instruction_sets.h).
#pragma once

#include <cstdint>

void WritePixelsAvx2(std::uint32_t* to, int count, std::uint32_t first);
