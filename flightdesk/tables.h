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
// For every cost the accounts hold, from the cheapest, a stored password that nothing
// passes: what a login checks in place of the accounts it is not for (matchingAccount).
extern std::vector<std::string> unmatchablePasswords;

// Builds both tables; the accounts come from accountFilePath(). Throws AccountFileError.
void setUpTables();
// The accounts of the given file, in its order.
void setUpAccountTable(const std::string& path);
// The given accounts, in their order.
void fillAccountTable(const std::vector<AccountLine>& lines);
// The four built-in flights, every seat free.
void setUpFlightTable();
