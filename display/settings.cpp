#include "display/settings.h"

#include <charconv>
#include <cstring>
#include <utility>

namespace display {
namespace {

// Sets `value` from a 0/1 variable; false when the variable holds anything else.
bool ReadSwitch(const char* text, bool* value) {
  if (text == nullptr || *text == '\0') return true;
  if (std::strcmp(text, "0") == 0 || std::strcmp(text, "1") == 0) {
    *value = text[0] == '1';
    return true;
  }
  return false;
}

std::string Unknown(const char* name, const char* value, const char* expected) {
  return std::string(name) + "=" + value + " is not a value this library knows: use " + expected;
}

// Sets `value` to the choice named by `text`; false when `text` names none of them.
template <typename Value, std::size_t Count>
bool ReadChoice(const char* text, const std::pair<const char*, Value> (&choices)[Count], Value* value) {
  if (text == nullptr || *text == '\0') return true;
  for (const auto& [name, choice] : choices) {
    if (std::strcmp(text, name) == 0) {
      *value = choice;
      return true;
    }
  }
  return false;
}

constexpr std::pair<const char*, Filter> Filters[] = {
    {"sharp", Filter::Sharp}, {"nearest", Filter::Nearest}, {"linear", Filter::Linear}};
constexpr std::pair<const char*, Scale> Scales[] = {{"fit", Scale::Fit}, {"integer", Scale::Integer}};

}  // namespace

std::string ReadSettings(const std::function<const char*(const char*)>& lookup, Settings* settings) {
  const char* windowed = lookup("VORNGFX_WINDOWED");
  if (!ReadSwitch(windowed, &settings->windowed)) {
    return Unknown("VORNGFX_WINDOWED", windowed, "1 for a window or 0 for full screen");
  }
  const char* vsync = lookup("VORNGFX_VSYNC");
  if (!ReadSwitch(vsync, &settings->vsync)) {
    return Unknown("VORNGFX_VSYNC", vsync, "0 to present without vertical sync or 1 to wait for it");
  }
  const char* filter = lookup("VORNGFX_FILTER");
  if (!ReadChoice(filter, Filters, &settings->filter)) {
    return Unknown("VORNGFX_FILTER", filter,
                   "sharp for square crisp pixels with smoothed edges, nearest for unfiltered pixels or "
                   "linear for smooth scaling");
  }
  const char* scale = lookup("VORNGFX_SCALE");
  if (!ReadChoice(scale, Scales, &settings->scale)) {
    return Unknown("VORNGFX_SCALE", scale, "fit to fill the screen or integer for whole factors only");
  }
  const char* monitor = lookup("VORNGFX_DISPLAY");
  if (monitor != nullptr && *monitor != '\0') {
    const char* end = monitor + std::strlen(monitor);
    int number = 0;
    auto [stop, error] = std::from_chars(monitor, end, number);
    if (error != std::errc() || stop != end || number < 0) {
      return Unknown("VORNGFX_DISPLAY", monitor, "the number of a monitor, counted from 0");
    }
    settings->monitor = number;
  }
  return "";
}

std::string MonitorProblem(const Settings& settings, int monitors) {
  if (settings.monitor < monitors) return "";
  const std::string asked = "VORNGFX_DISPLAY=" + std::to_string(settings.monitor) + ": ";
  if (monitors <= 0) return asked + "the screen reports no monitor";
  if (monitors == 1) return asked + "there is only one monitor, number 0";
  return asked + "there are only " + std::to_string(monitors) + " monitors, counted from 0";
}

}  // namespace display
