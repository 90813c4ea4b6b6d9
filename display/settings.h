// The display's settings, read once from the environment when a display is made.
#pragma once

#include <functional>
#include <string>

#include "display/fit.h"

namespace display {

struct Settings {
  bool windowed = false;          // VORNGFX_WINDOWED=1: a window of the frame's size
  bool vsync = true;              // VORNGFX_VSYNC=0: present without waiting for the refresh
  Filter filter = Filter::Sharp;  // VORNGFX_FILTER=sharp|nearest|linear
  Scale scale = Scale::Fit;       // VORNGFX_SCALE=fit|integer
  int monitor = 0;                // VORNGFX_DISPLAY=N: the monitor, counted from 0
};

// `lookup` returns the value of an environment variable or null when it is unset.
// Returns an empty string, or a message naming the variable whose value is not known.
std::string ReadSettings(const std::function<const char*(const char*)>& lookup, Settings* settings);

// Empty when the monitor the settings name is one of `monitors`; otherwise why not.
std::string MonitorProblem(const Settings& settings, int monitors);

}  // namespace display
