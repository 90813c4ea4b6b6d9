// The display's settings, read once from the environment when a display is made. The table
// below is the one place a setting is named and described: the parser reads it, the demos'
// --help prints it, and a test holds the README and the manual pages to its names.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "display/fit.h"

namespace display {

struct Settings {
  bool windowed = false;
  bool vsync = true;
  Filter filter = Filter::Sharp;
  Scale scale = Scale::Fit;
  int monitor = 0;  // counted from 0
};

struct Setting {
  const char* name;       // the environment variable
  const char* values;     // what it takes, as --help writes it: "0|1", "fit|integer", "N"
  const char* byDefault;  // its value when unset or empty
  const char* help;       // one line: what it does
  // Stores the value `text` names; false when it names none of `values`.
  bool (*read)(const char* text, Settings* settings);
};

std::span<const Setting> AllSettings();

// `lookup` returns the value of an environment variable or null when it is unset.
// Returns an empty string, or a message naming the variable whose value is not known.
std::string ReadSettings(const std::function<const char*(const char*)>& lookup, Settings* settings);

// Empty when the monitor the settings name is one of `monitors`; otherwise why not.
std::string MonitorProblem(const Settings& settings, int monitors);

// The settings as --help lists them, under a heading.
std::string SettingsHelp();

}  // namespace display
