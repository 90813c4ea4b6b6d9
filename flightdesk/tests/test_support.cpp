/*
 * Runs the two programs as child processes for the tests and builds the account file they read.
 * The command helpers all end in test::RunProgram, and setCheap and accountCount go through
 * accountsTool. writeTestAccounts instead hashes the passwords in the test process, so it needs no
 * tool run.
 */
#include "flightdesk/tests/test_support.h"

#include <algorithm>
#include <stdexcept>

#include "flightdesk/password_hash.h"
#include "testing/temporary_folder.h"

test::ProgramResult runFlightdesk(const std::string& input, const std::optional<std::string>& accounts) {
  return test::RunProgram({FLIGHTDESK_PATH, {}, {{"FLIGHTDESK_ACCOUNTS", accounts}}}, input);
}

test::ProgramResult accountsTool(const std::vector<std::string>& args, const std::string& input) {
  return test::RunProgram({ACCOUNTS_TOOL_PATH, args}, input);
}

test::ProgramResult setCheap(const std::string& file, const std::string& number, const std::string& user,
                             const std::string& passwordLine) {
  return accountsTool({"set", "--min-cost", file, number, user}, passwordLine);
}

// Counts line ends, so it relies on `list` writing one line for each account.
std::size_t accountCount(const std::string& file) {
  const std::string listed = accountsTool({"list", file}).out;
  return static_cast<std::size_t>(std::count(listed.begin(), listed.end(), '\n'));
}

const std::vector<TestAccount> deliveredAccounts = {
    {1, "quova", "tolv"}, {2, "tek", "kej"},      {3, "lindqar", "bram"},
    {4, "pux", "7hx"},    {5, "saltor", "pewto"},
};

void writeTestAccounts(const std::string& path) {
  // Hashing has to be started before the first hashPassword call.
  if (!startPasswordHashing()) throw std::runtime_error("libsodium does not start");
  std::string text = "# test accounts, cheapest cost\n";
  for (const TestAccount& account : deliveredAccounts) {
    std::string stored;
    if (!hashPassword(account.password, HashCost::cheapest, stored))
      throw std::runtime_error("hashing failed");
    // One line holds number, name and hash, separated by single spaces, as in "3 lindqar "
    // followed by the hash.
    text += std::to_string(account.number) + " " + account.userName + " " + stored + "\n";
  }
  test::WriteFile(path, text);
}
