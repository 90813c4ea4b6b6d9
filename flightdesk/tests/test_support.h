// Running the real programs from tests, and the account files they read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "testing/run_program.h"

// flightdesk with `input` on standard input through a pipe, reading the account file named
// (none: FLIGHTDESK_ACCOUNTS is unset, so it reads the file beside it).
test::ProgramResult runFlightdesk(const std::string& input, const std::optional<std::string>& accounts);

// flightdesk-accounts with these arguments and `input` on standard input through a pipe.
test::ProgramResult accountsTool(const std::vector<std::string>& args, const std::string& input = "");
// `set --min-cost FILE NUMBER USER`, the password given as one line.
test::ProgramResult setCheap(const std::string& file, const std::string& number, const std::string& user,
                             const std::string& passwordLine);
// How many accounts `list` shows.
std::size_t accountCount(const std::string& file);

struct TestAccount {
  int number;
  const char* userName;
  const char* password;
};

// The five accounts the program is delivered with, with their initial passwords.
extern const std::vector<TestAccount> deliveredAccounts;

// Writes an account file of those accounts at the cheapest hash cost.
void writeTestAccounts(const std::string& path);
