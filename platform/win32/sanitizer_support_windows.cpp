// MinGW-w64 builds have no sanitizers, so there is no leak report to keep drivers for.
#include "platform/win32/sanitizer_support.h"

namespace win32 {

void KeepGraphicsDriversForLeakReport() {}

}  // namespace win32
