#include "flightdesk/account_location.h"

#include <exception>
#include <filesystem>

#include "cli/file_layout.h"
#include "flightdesk/account_file.h"
#include "platform/files/unicode_inputs.h"

std::string accountFilePath() {
  if (const auto setting = files::EnvironmentSetting("FLIGHTDESK_ACCOUNTS"); setting && !setting->empty())
    return *setting;
  try {
    return (cli::OwnLayout().config / "accounts.conf").string();
  } catch (const std::exception& failure) {
    throw AccountFileError("the program's own path", 0, failure.what());
  }
}

std::string firstAccountHint(const std::string& path) {
  std::string tool = "flightdesk-accounts";
  try {
    // The tool beside this program, with the same ending (".exe" on Windows).
    const std::filesystem::path executable = cli::OwnExecutable();
    tool = (executable.parent_path() / (tool + executable.extension().string())).string();
  } catch (const std::exception&) {
    // The bare name, then: the hint still says what to run.
  }
  return "there is no account file " + path + " yet; make the first account with: " + tool + " set " + path +
         " 1 USER-NAME";
}
