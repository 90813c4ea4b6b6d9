// What the layer's main answers to --help and --version for the program it starts. Each
// program that links the layer's main defines `ThisProgram` in a file of its own, with the
// whole --help text.
#pragma once

#include "cli/command_line.h"

namespace win32 {

extern const cli::Program ThisProgram;

}  // namespace win32
