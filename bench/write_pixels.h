// floor/write_frame's loop, written once for the baseline and the AVX2 forms
// (display/instruction_sets.h).
#pragma once

#include <cstdint>

namespace {

// Each pixel a value of its own, so that nothing can skip a store.
inline void WritePixels(std::uint32_t* __restrict to, int count, std::uint32_t first) {
  for (int i = 0; i < count; ++i) to[i] = first + std::uint32_t(i);
}

}  // namespace
