#include "platform/files/binary_output.h"

namespace files {

// POSIX streams have no text mode: they write the bytes they are given.
void WriteStandardOutputAsBytes() {}

}  // namespace files
