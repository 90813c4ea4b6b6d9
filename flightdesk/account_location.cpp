#include "flightdesk/account_location.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "cli/installed.h"
#include "flightdesk/account_file.h"

std::string accountFilePath() {
  if (const char* setting = std::getenv("FLIGHTDESK_ACCOUNTS"); setting && *setting) return setting;
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error)
    throw AccountFileError("/proc/self/exe", 0, "cannot find the program's folder: " + error.message());
  if (cli::RunsInstalled()) return cli::InstalledConfigFolder() + "/accounts.conf";
  return (executable.parent_path() / "accounts.conf").string();
}
