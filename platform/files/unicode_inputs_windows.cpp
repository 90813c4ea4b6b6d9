#include "platform/files/unicode_inputs.h"

#include <windows.h>
// shellapi.h needs windows.h before it.
#include <shellapi.h>

#include <cstdlib>

#include "platform/files/wide_text.h"

namespace files {

// The C runtime parsed the same command line into argv, by the same rules.
std::vector<std::string> ProgramArguments(int, char**) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!wide) return {};
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(Narrowed(wide[i]));
  LocalFree(wide);
  return arguments;
}

std::optional<std::string> EnvironmentSetting(const char* name) {
  if (const wchar_t* value = _wgetenv(Widened(name).c_str())) return Narrowed(value);
  return std::nullopt;
}

}  // namespace files
