// Where the running program's own executable lies, for the files it finds beside itself.
#pragma once

#include <filesystem>
#include <system_error>

namespace files {

// The executable's full path; empty, with `error` set, when the system cannot say.
std::filesystem::path ExecutablePath(std::error_code& error);

}  // namespace files
