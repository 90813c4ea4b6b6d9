/*
 * Finds the account a login opens by running one password check for each entry of
 * unmatchablePasswords, known name or not, with the named account's own hash put in where the
 * costs are equal.
 */
#include "flightdesk/account_match.h"

#include "flightdesk/password_hash.h"
#include "flightdesk/tables.h"

std::optional<int> matchingAccount(const std::string& userName, const std::string& password) {
  const UserAccount* named = nullptr;  // user names are unique in the table
  for (const UserAccount& account : accountTable) {
    if (account.userName == userName) named = &account;
  }
  const std::optional<PasswordCost> namedCost =
      named != nullptr ? storedPasswordCost(named->password) : std::nullopt;
  bool opened = false;
  for (const std::string& unmatchable : unmatchablePasswords) {
    const bool own = namedCost && storedPasswordCost(unmatchable) == namedCost;
    const PasswordCheck check = checkPassword(password, own ? named->password : unmatchable);
    if (check == PasswordCheck::outOfMemory)
      throw PasswordMemoryError("not enough memory to check the password");
    // There is no early exit on a match, since the time would then show it.
    opened |= own && check == PasswordCheck::matches;
  }
  // opened needs a namedCost, which needs a named account, so the pointer is not null here.
  return opened ? std::optional<int>(named->number) : std::nullopt;
}
