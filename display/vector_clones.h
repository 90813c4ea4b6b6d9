// VECTOR_CLONES compiles a pixel loop twice, for AVX2 and for the x86-64 baseline (SSE2),
// and the processor picks one when the program starts. The builds never contract a
// multiply and an add, so both clones compute every value the same way.
#pragma once

#if defined(__x86_64__) && defined(__GNUC__)
#define VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define VECTOR_CLONES
#endif
