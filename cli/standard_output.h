// The end of a program's standard output. Output to a full disk, a closed pipe or a
// device that takes nothing fails only when the buffer is written out, so every program
// that prints closes standard output through this before it exits.
#pragma once

namespace cli {

// Flushes and closes standard output (and std::cout with it). False, after
// "<program>: write error on standard output[: reason]" on standard error, when anything
// written to it was lost. Nothing may be written to standard output afterwards.
bool FinishStandardOutput(const char* program);

}  // namespace cli
