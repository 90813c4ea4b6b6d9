// The two tables the program works on, owned from start-up to exit.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "flightdesk/account_file.h"
#include "flightdesk/flight.h"
#include "flightdesk/person.h"

extern std::vector<UserAccount> accountTable;
extern std::array<Flight, 4> flightTable;
// What a login checks the typed password against when no account has the typed user
// name: a stored password at the accounts' most common cost that nothing passes, so
// that a refusal takes as long whether or not the name exists.
extern std::string unknownUserPassword;

// Builds both tables; the accounts come from accountFilePath(). Throws AccountFileError.
void setUpTables();
// The accounts of the given file, in its order.
void setUpAccountTable(const std::string& path);
// The given accounts, in their order.
void fillAccountTable(const std::vector<AccountLine>& lines);
// The four built-in flights, every seat free.
void setUpFlightTable();
