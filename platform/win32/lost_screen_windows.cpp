// Windows' window system is part of the running system: there is no connection to a display
// server that could be lost under the program, so there is nothing to watch.
#include "platform/win32/state.h"

namespace win32 {

void WatchForLostScreen() {}

}  // namespace win32
