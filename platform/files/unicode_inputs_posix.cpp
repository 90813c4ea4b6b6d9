/*
 * Passes arguments and settings on byte for byte, with no conversion.
 */
#include "platform/files/unicode_inputs.h"

#include <cstdlib>

namespace files {

// Needs argc to be at least 1, or the range would end before it begins.
std::vector<std::string> ProgramArguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

std::optional<std::string> EnvironmentSetting(const char* name) {
  // A variable set to nothing gives an empty string, not nullopt.
  if (const char* value = std::getenv(name)) return value;
  return std::nullopt;
}

}  // namespace files
