/*
 * Switches the descriptors under both streams to binary mode, so buffered and direct writes alike
 * keep their bytes.
 */
#include "platform/files/binary_output.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

namespace files {

void WriteStandardOutputAsBytes() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

}  // namespace files
