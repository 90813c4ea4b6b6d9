// Where flightdesk finds its accounts: $FLIGHTDESK_ACCOUNTS when set and not empty; else,
// for a program installed in the configured bin folder, the installed account file
// (/etc/quova/accounts.conf for a /usr installation); else accounts.conf in the folder
// that holds the executable, where the build puts it.
#pragma once

#include <string>

// Throws AccountFileError when the executable's folder cannot be found.
std::string accountFilePath();
