#include "platform/files/program_name.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/files/executable_path.h"

namespace files {

// Windows keeps no such name: the executable's own file gives it.
const char* ProgramName() {
  static const std::string name = [] {
    std::error_code error;
    const std::u8string stem = ExecutablePath(error).stem().u8string();
    return error || stem.empty() ? std::string("program") : std::string(stem.begin(), stem.end());
  }();
  return name.c_str();
}

}  // namespace files
