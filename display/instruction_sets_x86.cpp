/*
 * Combines the build's baseline switch with a cached processor check.
 */
#include "display/instruction_sets.h"

namespace display {

bool RunsAvx2() {
  static const bool avx2 = !QUOVA_BASELINE_ONLY && __builtin_cpu_supports("avx2");
  return avx2;
}

}  // namespace display
