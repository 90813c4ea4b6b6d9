#include "flightdesk/account_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>

#include "flightdesk/password_hash.h"

namespace {

std::string describe(const std::string& path, int lineNumber, const std::string& fault) {
  std::string where = path;
  if (lineNumber > 0) where += ":" + std::to_string(lineNumber);
  return where + ": " + fault;
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::vector<std::string> splitFields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    const std::size_t start = i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i > start) fields.push_back(line.substr(start, i - start));
  }
  return fields;
}

bool parseNumber(const std::string& field, int& number) {
  const char* end = field.data() + field.size();
  const auto [stop, error] = std::from_chars(field.data(), end, number);
  return error == std::errc{} && stop == end;
}

AccountLine parseAccount(const std::string& path, int lineNumber, const std::vector<std::string>& fields) {
  if (fields.size() != 3)
    throw AccountFileError(
        path, lineNumber,
        "expected 3 fields (number, user name, stored password), found " + std::to_string(fields.size()));
  AccountLine account;
  account.lineNumber = lineNumber;
  if (!parseNumber(fields[0], account.number))
    throw AccountFileError(path, lineNumber,
                           "account number \"" + fields[0] + "\" is not a whole number in the 32-bit range");
  account.userName = fields[1];
  account.storedPassword = fields[2];
  if (!isValidStoredPassword(account.storedPassword))
    throw AccountFileError(path, lineNumber, "the stored password is not a valid Argon2id hash string");
  return account;
}

void checkUnique(const std::string& path, const AccountLine& account,
                 const std::vector<AccountLine>& earlier) {
  for (const AccountLine& other : earlier) {
    const std::string firstOn = " (first on line " + std::to_string(other.lineNumber) + ")";
    if (other.number == account.number)
      throw AccountFileError(path, account.lineNumber,
                             "duplicate account number " + std::to_string(account.number) + firstOn);
    if (other.userName == account.userName)
      throw AccountFileError(path, account.lineNumber,
                             "duplicate user name \"" + account.userName + "\"" + firstOn);
  }
}

}  // namespace

AccountFileError::AccountFileError(const std::string& path, int lineNumber, const std::string& fault)
    : std::runtime_error(describe(path, lineNumber, fault)) {}

std::optional<std::string> readFileText(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return std::nullopt;
    throw AccountFileError(path, 0, std::string("cannot open: ") + std::strerror(errno));
  }
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      close(fd);
      throw AccountFileError(path, 0, std::string("cannot read: ") + std::strerror(error));
    }
    text.append(buffer, static_cast<std::size_t>(count));
  }
  close(fd);
  return text;
}

AccountFile parseAccountFile(const std::string& path, const std::string& text) {
  AccountFile file;
  file.lines = splitLines(text);
  for (std::size_t i = 0; i < file.lines.size(); ++i) {
    const std::vector<std::string> fields = splitFields(file.lines[i]);
    if (fields.empty() || fields[0][0] == '#') continue;
    AccountLine account = parseAccount(path, static_cast<int>(i + 1), fields);
    checkUnique(path, account, file.accounts);
    file.accounts.push_back(std::move(account));
  }
  return file;
}

std::vector<AccountLine> loadAccounts(const std::string& path) {
  const std::optional<std::string> text = readFileText(path);
  if (!text) throw AccountFileError(path, 0, std::string("cannot open: ") + std::strerror(ENOENT));
  AccountFile file = parseAccountFile(path, *text);
  if (file.accounts.empty()) throw AccountFileError(path, 0, "holds no account");
  return std::move(file.accounts);
}
