// Windows' own window system, always there. Wine passes DISPLAY through to the programs it
// runs, so choosing by the environment would pick SDL's X11 driver, which a Windows build
// cannot use.
#include "platform/win32/screen_drivers.h"

namespace win32 {

std::string ScreenDrivers() { return "windows"; }

std::string ScreenName() { return "the Windows desktop"; }

}  // namespace win32
