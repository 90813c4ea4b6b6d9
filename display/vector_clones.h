// VECTOR_CLONES compiles a pixel loop twice, for AVX2 and for the x86-64 baseline (SSE2),
// and the processor picks one when the program starts. The builds never contract a
// multiply and an add, so both clones compute every value the same way.
// VECTOR_CLONES_AVX2 is 1 where code may also pick AVX2 paths of its own at run time. A
// build configured with -DQUOVA_BASELINE_ONLY=ON defines BASELINE_ONLY and has neither,
// which is how the baseline's speed is measured on a processor that has AVX2.
#pragma once

#if defined(__x86_64__) && defined(__GNUC__) && !defined(BASELINE_ONLY)
#define VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#define VECTOR_CLONES_AVX2 1
#else
#define VECTOR_CLONES
#define VECTOR_CLONES_AVX2 0
#endif

#if VECTOR_CLONES_AVX2
namespace display {
// Whether the processor runs AVX2, for code that picks its AVX2 path itself.
inline bool RunsAvx2() {
  static const bool avx2 = __builtin_cpu_supports("avx2");
  return avx2;
}
}  // namespace display
#endif
