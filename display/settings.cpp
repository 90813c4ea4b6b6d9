/*
 * One table drives the reading, the listing and the help text of the settings. Each row joins a
 * variable's name and wording to a function that parses its text into one field of Settings.
 * ReadSettings goes through the rows and stops at the first value it cannot parse. Whether the
 * chosen monitor exists is checked separately by MonitorProblem, which needs the number of
 * monitors.
 */
#include "display/settings.h"

#include <array>
#include <charconv>
#include <cstring>
#include <utility>

namespace display {
namespace {

// A 0/1 switch.
bool ReadSwitch(const char* text, bool* value) {
  // The whole text must match, so "01" or "true" is refused and the value stays as it was.
  if (std::strcmp(text, "0") != 0 && std::strcmp(text, "1") != 0) return false;
  *value = text[0] == '1';
  return true;
}

// The choice named by `text`, spelt exactly.
template <typename Value, std::size_t Count>
bool ReadChoice(const char* text, const std::pair<const char*, Value> (&choices)[Count], Value* value) {
  for (const auto& [name, choice] : choices) {
    if (std::strcmp(text, name) == 0) {
      *value = choice;
      return true;
    }
  }
  return false;
}

// The names are repeated in the values text of the table's rows, so a new choice must be added in
// both places.
constexpr std::pair<const char*, Filter> Filters[] = {
    {"sharp", Filter::Sharp}, {"nearest", Filter::Nearest}, {"linear", Filter::Linear}};
constexpr std::pair<const char*, Scale> Scales[] = {{"fit", Scale::Fit}, {"integer", Scale::Integer}};

bool ReadMonitor(const char* text, int* monitor) {
  const char* end = text + std::strlen(text);
  int number = 0;
  auto [stop, error] = std::from_chars(text, end, number);
  // "1x" parses as 1 but stops before the end, "-1" parses whole and needs the sign test, and a
  // number too large for int sets the error.
  if (error != std::errc() || stop != end || number < 0) return false;
  *monitor = number;
  return true;
}

// Row order decides which of several bad variables is reported first, and the order of the help.
constexpr std::array<Setting, 5> Table = {{
    {"VORNGFX_WINDOWED", "0|1", "0", "1: a resizable window of the frame's size instead of full screen",
     [](const char* text, Settings* s) { return ReadSwitch(text, &s->windowed); }},
    {"VORNGFX_FILTER", "sharp|nearest|linear", "sharp",
     "how the frame is enlarged: square crisp pixels, unfiltered, or smooth",
     [](const char* text, Settings* s) { return ReadChoice(text, Filters, &s->filter); }},
    {"VORNGFX_SCALE", "fit|integer", "fit",
     "fill the screen in one direction, or enlarge by whole factors only",
     [](const char* text, Settings* s) { return ReadChoice(text, Scales, &s->scale); }},
    {"VORNGFX_VSYNC", "0|1", "1", "0: present frames without waiting for the screen's refresh",
     [](const char* text, Settings* s) { return ReadSwitch(text, &s->vsync); }},
    {"VORNGFX_DISPLAY", "N", "0", "the monitor to use, counted from 0",
     [](const char* text, Settings* s) { return ReadMonitor(text, &s->monitor); }},
}};

}  // namespace

std::span<const Setting> AllSettings() { return Table; }

std::string ReadSettings(const std::function<const char*(const char*)>& lookup, Settings* settings) {
  for (const Setting& setting : Table) {
    const char* text = lookup(setting.name);
    // Unset and empty variables leave the field as the caller passed it; byDefault is not applied
    // here, only printed by SettingsHelp. Fields read before a bad value keep their new values.
    if (text == nullptr || *text == '\0' || setting.read(text, settings)) continue;
    return std::string(setting.name) + "=" + text + " is not a value this library knows: use " +
           setting.name + "=" + setting.values + ", " + setting.help;
  }
  return "";
}

std::string MonitorProblem(const Settings& settings, int monitors) {
  // Monitors count from 0: with two of them, 1 passes and 2 is refused.
  if (settings.monitor < monitors) return "";
  const std::string asked = "VORNGFX_DISPLAY=" + std::to_string(settings.monitor) + ": ";
  // SDL's count is negative when it fails, which ends here as well.
  if (monitors <= 0) return asked + "the screen reports no monitor";
  if (monitors == 1) return asked + "there is only one monitor, number 0";
  return asked + "there are only " + std::to_string(monitors) + " monitors, counted from 0";
}

std::string SettingsHelp() {
  std::string help = "Settings (environment variables):\n";
  for (const Setting& setting : Table) {
    help +=
        std::string("  ") + setting.name + "=" + setting.values + "  (default " + setting.byDefault + ")\n";
    help += std::string("      ") + setting.help + "\n";
  }
  return help;
}

}  // namespace display
