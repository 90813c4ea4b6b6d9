// X11, Wayland or the console's DRM, as the environment names them; naming only these also
// keeps the libraries of unusable drivers quiet.
#include "platform/win32/screen_drivers.h"

#include <cstdlib>
#include <filesystem>

namespace win32 {

std::string ScreenDrivers() {
  std::string drivers;
  auto add = [&](const char* driver) { drivers += (drivers.empty() ? "" : ",") + std::string(driver); };
  if (std::getenv("DISPLAY") != nullptr) add("x11");
  if (std::getenv("WAYLAND_DISPLAY") != nullptr) add("wayland");
  if (std::filesystem::exists("/dev/dri")) add("KMSDRM");
  return drivers;
}

std::string ScreenName() {
  const char* display = std::getenv("DISPLAY");
  return std::string("DISPLAY=") + (display ? display : "(unset)");
}

}  // namespace win32
