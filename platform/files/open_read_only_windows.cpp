/*
 * Opens through the C runtime in binary mode, where a Ctrl-Z byte does not end the file either.
 */
#include "platform/files/open_read_only.h"

#include <fcntl.h>
#include <io.h>

namespace files {

int OpenReadOnly(const char* path) { return _open(path, _O_RDONLY | _O_BINARY | _O_NOINHERIT); }

}  // namespace files
