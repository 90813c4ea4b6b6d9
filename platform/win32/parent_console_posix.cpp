// A Linux program always has the streams it was started with.
#include "platform/win32/parent_console.h"

namespace win32 {

void UseParentConsole() {}

}  // namespace win32
