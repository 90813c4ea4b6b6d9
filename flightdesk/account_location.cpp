#include "flightdesk/account_location.h"

#include <exception>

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
    tool = (cli::OwnExecutable().parent_path() / tool).string();
  } catch (const std::exception&) {
    // The bare name, then: the hint still says what to run.
  }
  return "there is no account file " + path + " yet; make the first account with: " + tool + " set " + path +
         " 1 USER-NAME";
}
