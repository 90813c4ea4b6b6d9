// The account configuration: one account a line, "number user-name stored-password",
// separated by blanks; a line whose first word starts with '#' is a comment, and blank
// lines are skipped. A UTF-8 byte-order mark at the start is skipped.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Far beyond any real table of agents; a larger file is refused before it is read.
constexpr std::size_t MaxAccountFileBytes = std::size_t{16} << 20;

struct AccountLine {
  int lineNumber = 0;  // counted from 1
  int number = 0;
  std::string userName;
  std::string storedPassword;
};

struct AccountFile {
  bool byteOrderMark = false;      // the text began with one
  std::vector<std::string> lines;  // every line as it stands, without its line end
  std::vector<AccountLine> accounts;
};

// What is wrong with an account file, as "FILE:LINE: fault" or "FILE: fault".
class AccountFileError : public std::runtime_error {
 public:
  AccountFileError(const std::string& path, int lineNumber, const std::string& fault);
};

// The account file is not there at all: no account has been made yet.
class MissingAccountFile : public AccountFileError {
 public:
  explicit MissingAccountFile(const std::string& path);
  std::string path;
};

// A field of untrusted text for a message: in quotes, bytes outside printable ASCII,
// quotes and backslashes escaped as \xHH, \" and \\, and cut after a few dozen bytes
// with its full length noted.
std::string quotedForMessage(std::string_view field);

// The whole text of a regular file of at most MaxAccountFileBytes; nothing when it does
// not exist. Anything else (a folder, a FIFO, a device, a larger file) throws.
std::optional<std::string> readFileText(const std::string& path);
// Throws at the first bad line, duplicate number or user name, invalid stored password
// or one whose cost lies outside the accepted range.
AccountFile parseAccountFile(const std::string& path, const std::string& text);
// The accounts of an existing file that holds at least one; MissingAccountFile when there
// is no file.
std::vector<AccountLine> loadAccounts(const std::string& path);
