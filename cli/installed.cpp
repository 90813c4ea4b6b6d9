#include "cli/installed.h"

#include <filesystem>
#include <system_error>

namespace cli {

bool RunsInstalled() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  return !error && executable.parent_path() == std::filesystem::path(InstalledBinFolder);
}

std::string InstalledDataFolder() { return InstalledDataFolderPath; }
std::string InstalledConfigFolder() { return InstalledConfigFolderPath; }

}  // namespace cli
