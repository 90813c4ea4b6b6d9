/*
 * Builds the flight table, the account table and the unmatchable passwords that go with the
 * accounts. setUpAccountTable loads a file and passes its lines to fillAccountTable, which
 * replaces the whole table and then derives the passwords from it. The password library has to be
 * started before the accounts are filled in.
 */
#include "flightdesk/tables.h"

#include <set>
#include <utility>

#include "flightdesk/account_file.h"
#include "flightdesk/account_location.h"
#include "flightdesk/password_hash.h"

std::vector<UserAccount> accountTable;
std::array<Flight, 4> flightTable;
std::vector<std::string> unmatchablePasswords;

namespace {

std::vector<std::string> unmatchablePasswordsForEachCost(const std::vector<UserAccount>& accounts) {
  // Pairs sort by memory, then passes: accounts at {64, 2}, {8, 1} and {64, 2} leave two entries,
  // {8, 1} first.
  std::set<std::pair<std::uint32_t, std::uint32_t>> costs;  // in order, each once
  for (const UserAccount& account : accounts) {
    // A stored password whose cost cannot be read counts as one of the lowest accepted cost.
    const PasswordCost cost = storedPasswordCost(account.password).value_or(LowestAcceptedCost);
    costs.insert({cost.memoryKiB, cost.passes});
  }
  // Keeps the result from being empty when there are no accounts.
  if (costs.empty()) costs.insert({LowestAcceptedCost.memoryKiB, LowestAcceptedCost.passes});
  std::vector<std::string> passwords;
  for (const auto& [memoryKiB, passes] : costs)
    passwords.push_back(unmatchableStoredPassword({memoryKiB, passes}));
  return passwords;
}

}  // namespace

void setUpTables() {
  setUpAccountTable(accountFilePath());
  setUpFlightTable();
}

void setUpAccountTable(const std::string& path) { fillAccountTable(loadAccounts(path)); }

void fillAccountTable(const std::vector<AccountLine>& lines) {
  accountTable.clear();
  for (const AccountLine& line : lines) {
    UserAccount account;
    account.setUserName(line.userName);
    account.setPassword(line.storedPassword);
    account.setNumber(line.number);
    accountTable.push_back(std::move(account));
  }
  // Must follow the loop, as it reads the costs from the finished table; a refill replaces the
  // earlier passwords too.
  unmatchablePasswords = unmatchablePasswordsForEachCost(accountTable);
}

void setUpFlightTable() {
  flightTable[0].setFlight(1234, "athens", "thessaloniki", Aeroplane(0), 70, 1100, 1150);
  flightTable[1].setFlight(5678, "london", "edinburgh", Aeroplane(1), 50, 1530, 1640);
  flightTable[2].setFlight(1256, "athens", "london", Aeroplane(2), 300, 1220, 1500);
  flightTable[3].setFlight(3478, "london", "paris", Aeroplane(5), 200, 1850, 2030);
}
