// The program's arguments and environment settings as UTF-8, whatever the system's own
// form: on Windows they come through the wide-character calls, as the narrow ones turn
// every character outside the user's code page into another.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace files {

// Every argument after the program's own name.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// The variable's value; nothing when it is not set.
std::optional<std::string> EnvironmentSetting(const char* name);

}  // namespace files
