// Opening a program's input file for reading its bytes as they are.
#pragma once

namespace files {

// A descriptor for reading `path`, or -1 with errno set. It never waits for a FIFO's
// writer, never becomes the controlling terminal, is not inherited by child programs, and
// on Windows reads bytes, not text with its line ends changed.
int OpenReadOnly(const char* path);

}  // namespace files
