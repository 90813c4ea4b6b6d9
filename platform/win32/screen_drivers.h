// Which of SDL's video drivers can show a window on this system, and how messages name the
// screen the program looks for.
#pragma once

#include <string>

namespace win32 {

// The drivers, comma-separated, in the order SDL is to try them; empty when no screen can
// be reached. SDL would otherwise fall back to its invisible off-screen driver, and the
// program would run unseen.
std::string ScreenDrivers();

// The screen as a message about it names it ("DISPLAY=:0").
std::string ScreenName();

}  // namespace win32
