// Where flightdesk finds its accounts: $FLIGHTDESK_ACCOUNTS when set and not empty, else
// accounts.conf in the configuration folder of cli/file_layout.h (beside the program in a
// build tree, where the build puts the demonstration accounts; PREFIX/etc/quova, or
// /etc/quova, when installed, where nothing is put: the first account is the
// administrator's to make).
#pragma once

#include <string>

// Throws AccountFileError when the program's own location cannot be found.
std::string accountFilePath();

// One line for an account file that is not there: how to make the first account with
// flightdesk-accounts, the tool installed beside this program.
std::string firstAccountHint(const std::string& path);
