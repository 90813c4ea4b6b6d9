#include "platform/files/open_read_only.h"

#include <fcntl.h>

namespace files {

// Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer; it
// changes nothing for a regular file.
int OpenReadOnly(const char* path) { return open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); }

}  // namespace files
