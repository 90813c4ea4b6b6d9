/*
 * Compares the program's own folder with the configured one and hands out the configured folders.
 */
#include "cli/installed.h"

#include <filesystem>
#include <system_error>

#include "platform/files/executable_path.h"

namespace cli {

bool RunsInstalled() {
  std::error_code error;
  const std::filesystem::path executable = files::ExecutablePath(error);
  // The paths are compared as written, without resolving links; a failed lookup counts as not
  // installed.
  return !error && executable.parent_path() == std::filesystem::path(InstalledBinFolder);
}

std::string InstalledDataFolder() { return InstalledDataFolderPath; }
std::string InstalledConfigFolder() { return InstalledConfigFolderPath; }

}  // namespace cli
