// The two tables the program works on, owned from start-up to exit.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "flightdesk/flight.h"
#include "flightdesk/person.h"

extern std::vector<UserAccount> accountTable;
extern std::array<Flight, 4> flightTable;

// Builds both tables; the accounts come from accountFilePath(). Throws AccountFileError.
void setUpTables();
// The accounts of the given file, in its order.
void setUpAccountTable(const std::string& path);
// The four built-in flights, every seat free.
void setUpFlightTable();
