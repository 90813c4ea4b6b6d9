#include "display/instruction_sets.h"

namespace display {

// A build without the AVX2 files has only its baseline.
bool RunsAvx2() { return false; }

}  // namespace display
