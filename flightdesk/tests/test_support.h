// Running the real programs from tests, and the account files they read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "testing/child_process.h"

// flightdesk with `input` on standard input through a pipe, reading the account file named
// (none: FLIGHTDESK_ACCOUNTS is unset, so it reads the file beside it).
test::ProgramResult runFlightdesk(const std::string& input, const std::optional<std::string>& accounts);

struct TestAccount {
  int number;
  const char* userName;
  const char* password;
};

// The five accounts the program is delivered with, with their initial passwords.
extern const std::vector<TestAccount> deliveredAccounts;

// Writes an account file of those accounts at the cheapest hash cost.
void writeTestAccounts(const std::string& path);
