/*
 * Decides from its arguments alone, so a test can pass any terminal and variables it likes.
 */
#include "bench/colour.h"

#include <cstring>

namespace bench {

bool UsesColour(bool onTerminal, const char* term, const char* noColor) {
  if (noColor != nullptr && *noColor != '\0') return false;
  return onTerminal && term != nullptr && *term != '\0' && std::strcmp(term, "dumb") != 0;
}

}  // namespace bench
