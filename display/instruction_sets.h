// How a pixel loop gets a faster form for a processor that has AVX2, the one way the tree
// does it: the AVX2 form is a function of its own in a file named *_avx2.cpp, which alone is
// compiled with -mavx2 (quova_avx2_sources in CMake, on x86-64 builds only), and its caller
// takes it where RunsAvx2(), under `if constexpr (display::HasAvx2Files)` so that builds
// without those files (the browser) never name it. A plain loop that the compiler vectorises
// well for both is written once, in a header that both files include. Everything else runs
// on the build's baseline: SSE2 on x86-64, 128-bit vectors in the browser.
//
// An *_avx2.cpp keeps its helpers in an unnamed namespace and reaches shared code only
// through out-of-line functions or inline ones that are always inlined: an inline function
// compiled there could be the copy the linker keeps for everyone, AVX2 instructions and all.
// A test per library (instruction_sets.*_avx2_files_share_no_code) checks the objects.
// The builds never contract a multiply and an add, so both forms compute every value alike.
#pragma once

namespace display {

// Whether this build holds the AVX2 files; QUOVA_AVX2_FILES comes from CMake.
inline constexpr bool HasAvx2Files = QUOVA_AVX2_FILES;

// Whether the AVX2 forms run here: the build holds them, is not the baseline build (which
// measures the baseline on a processor with AVX2), and the processor has AVX2. Asked once.
bool RunsAvx2();

}  // namespace display
