#include "flightdesk/account_location.h"

#include <filesystem>
#include <system_error>

#include "cli/installed.h"
#include "flightdesk/account_file.h"
#include "platform/files/executable_path.h"
#include "platform/files/unicode_inputs.h"

std::string accountFilePath() {
  if (const auto setting = files::EnvironmentSetting("FLIGHTDESK_ACCOUNTS"); setting && !setting->empty())
    return *setting;
  std::error_code error;
  const std::filesystem::path executable = files::ExecutablePath(error);
  if (error)
    throw AccountFileError("the program's own path", 0, "cannot find its folder: " + error.message());
  if (cli::RunsInstalled()) return cli::InstalledConfigFolder() + "/accounts.conf";
  return (executable.parent_path() / "accounts.conf").string();
}
