// The account configuration: one account a line, "number user-name stored-password",
// separated by blanks; a line whose first word starts with '#' is a comment, and blank
// lines are skipped.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct AccountLine {
  int lineNumber = 0;  // counted from 1
  int number = 0;
  std::string userName;
  std::string storedPassword;
};

struct AccountFile {
  std::vector<std::string> lines;  // every line as it stands, without its line end
  std::vector<AccountLine> accounts;
};

// What is wrong with an account file, as "FILE:LINE: fault" or "FILE: fault".
class AccountFileError : public std::runtime_error {
 public:
  AccountFileError(const std::string& path, int lineNumber, const std::string& fault);
};

// The whole text of a file; nothing when it does not exist. Other failures throw.
std::optional<std::string> readFileText(const std::string& path);
// Throws at the first bad line, duplicate number or user name, or invalid stored password.
AccountFile parseAccountFile(const std::string& path, const std::string& text);
// The accounts of an existing file that holds at least one.
std::vector<AccountLine> loadAccounts(const std::string& path);
