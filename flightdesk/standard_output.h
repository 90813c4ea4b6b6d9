// The end of a program's standard output.
#pragma once

// Flushes standard output. False, after a message on standard error, when anything
// written to it was lost: a full disk, a closed pipe, a device that takes nothing.
bool finishStandardOutput(const char* program);
