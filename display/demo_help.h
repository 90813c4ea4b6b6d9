// What both demos' --help says after their own text: the keys, the display's settings and
// the exit status, which every program on the display shares.
#pragma once

#include <string>

namespace display {

std::string DemoHelp(const std::string& programText);

}  // namespace display
