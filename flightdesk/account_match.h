// Which account a login opens, checked so that its time tells nothing about the name.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

// A password could not be checked: the memory its cost asks for was not there.
class PasswordMemoryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The number of the account with this user name and password, or nothing. The password
// is checked once at every cost the accounts hold, in the same order each time: against
// the named account's own stored password at its cost, and against one that nothing
// passes at every other (all of them for an unknown name), so that a login takes as long
// whether or not the name exists, whatever costs the file mixes. Throws
// PasswordMemoryError.
std::optional<int> matchingAccount(const std::string& userName, const std::string& password);
