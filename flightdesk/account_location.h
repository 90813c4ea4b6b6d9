// Where flightdesk finds its accounts: $FLIGHTDESK_ACCOUNTS when set, else accounts.conf
// in the folder that holds the executable.
#pragma once

#include <string>

// Throws AccountFileError when the executable's folder cannot be found.
std::string accountFilePath();
