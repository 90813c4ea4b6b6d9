/*
 * Wraps its own copy of WritePixels, kept apart from the baseline's by the unnamed namespace, for
 * processors with AVX2.
 */
#include "bench/write_pixels_avx2.h"

#include "bench/write_pixels.h"

void WritePixelsAvx2(std::uint32_t* to, int count, std::uint32_t first) { WritePixels(to, count, first); }
