#include "platform/files/program_name.h"

#include <cerrno>

namespace files {

// The C library keeps the name the program was started as.
const char* ProgramName() { return program_invocation_short_name; }

}  // namespace files
