#include "flightdesk/account_location.h"

#include <cstdlib>
#include <exception>

#include "cli/file_layout.h"
#include "flightdesk/account_file.h"

std::string accountFilePath() {
  if (const char* setting = std::getenv("FLIGHTDESK_ACCOUNTS"); setting && *setting) return setting;
  try {
    return (cli::OwnLayout().config / "accounts.conf").string();
  } catch (const std::exception& failure) {
    throw AccountFileError("accounts.conf", 0, failure.what());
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
