#include "flightdesk/account_location.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "flightdesk/account_file.h"

std::string accountFilePath() {
  if (const char* setting = std::getenv("FLIGHTDESK_ACCOUNTS"); setting && *setting) return setting;
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error)
    throw AccountFileError("/proc/self/exe", 0, "cannot find the program's folder: " + error.message());
  if (executable.parent_path() == std::filesystem::path(InstalledBinFolder)) return InstalledAccountFile;
  return (executable.parent_path() / "accounts.conf").string();
}
