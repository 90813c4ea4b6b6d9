/*
 * Turns the text of an account file into checked accounts, and refuses the whole file at its first
 * fault. loadAccounts gets the text from readFileText and hands it to parseAccountFile, which
 * takes off a byte-order mark, splits the lines and passes those that are neither blank nor
 * comments through parseAccount and then UniqueAccounts. The raw lines stay in the result beside
 * the accounts, so that an edit can write back the ones it does not touch.
 */
#include "flightdesk/account_file.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <new>
#include <string_view>
#include <unordered_map>

#include "flightdesk/password_hash.h"

namespace {

constexpr std::size_t QuotedFieldBytes = 40;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string describe(const std::string& path, int lineNumber, const std::string& fault) {
  std::string where = path;
  if (lineNumber > 0) where += ":" + std::to_string(lineNumber);
  return where + ": " + fault;
}

std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // A final newline does not begin another line: "a\nb\n" and "a\nb" both give two, while "a\n\nb"
  // gives three. A carriage return stays in its line; splitFields later drops it as white space.
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.emplace_back(text.substr(start, end - start));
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
  // from_chars stops at the first character it cannot use, so the test for the end is what refuses
  // "12x". A number too large for an int sets the error; a minus sign is accepted.
  return error == std::errc{} && stop == end;
}

std::string costText(PasswordCost cost) {
  return "m=" + std::to_string(cost.memoryKiB) + ",t=" + std::to_string(cost.passes);
}

AccountLine parseAccount(const std::string& path, int lineNumber, const std::vector<std::string>& fields) {
  if (fields.size() != 3)
    throw AccountFileError(
        path, lineNumber,
        "expected 3 fields (number, user name, stored password), found " + std::to_string(fields.size()));
  AccountLine account;
  account.lineNumber = lineNumber;
  if (!parseNumber(fields[0], account.number))
    throw AccountFileError(
        path, lineNumber,
        "account number " + quotedForMessage(fields[0]) + " is not a whole number in the 32-bit range");
  account.userName = fields[1];
  account.storedPassword = fields[2];
  // A malformed hash or a cost out of range is reported here, while the line number is known, and
  // not at some later login.
  const std::optional<PasswordCost> cost = storedPasswordCost(account.storedPassword);
  if (!cost)
    throw AccountFileError(path, lineNumber, "the stored password is not a valid Argon2id hash string");
  if (!isAcceptedCost(*cost))
    throw AccountFileError(path, lineNumber,
                           "the stored password's cost " + costText(*cost) + " lies outside " +
                               costText(LowestAcceptedCost) + " to " + costText(HighestAcceptedCost));
  return account;
}

// Where each number and user name was first seen, so a duplicate is found at once.
class UniqueAccounts {
 public:
  void add(const std::string& path, const AccountLine& account) {
    // try_emplace leaves an existing entry alone and returns it, so the message can name the line
    // that came first.
    if (const auto [at, fresh] = lineOfNumber.try_emplace(account.number, account.lineNumber); !fresh)
      throw AccountFileError(
          path, account.lineNumber,
          "duplicate account number " + std::to_string(account.number) + firstOn(at->second));
    if (const auto [at, fresh] = lineOfUserName.try_emplace(account.userName, account.lineNumber); !fresh)
      throw AccountFileError(
          path, account.lineNumber,
          "duplicate user name " + quotedForMessage(account.userName) + firstOn(at->second));
  }

 private:
  static std::string firstOn(int lineNumber) { return " (first on line " + std::to_string(lineNumber) + ")"; }
  std::unordered_map<int, int> lineOfNumber;
  std::unordered_map<std::string, int> lineOfUserName;
};

}  // namespace

AccountFileError::AccountFileError(const std::string& path, int lineNumber, const std::string& fault)
    : std::runtime_error(describe(path, lineNumber, fault)) {}

// The text is that of ENOENT whatever errno holds by now. A handler for this type must stand
// before one for AccountFileError, its base.
MissingAccountFile::MissingAccountFile(const std::string& path)
    : AccountFileError(path, 0, std::string("cannot open: ") + std::strerror(ENOENT)), path(path) {}

std::string quotedForMessage(std::string_view field) {
  std::string text = "\"";
  // The cut counts bytes before escaping, so 40 bytes can become 160 characters between the
  // quotes.
  for (const char c : field.substr(0, QuotedFieldBytes)) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      text += '\\';
      text += c;
    } else if (byte < 0x20 || byte >= 0x7f) {
      // A backslash, an x, two digits and the closing zero fill the five bytes.
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      text += escaped;
    } else {
      text += c;
    }
  }
  text += '"';
  if (field.size() > QuotedFieldBytes)
    text += "... (" + std::to_string(field.size()) + " bytes, the first " + std::to_string(QuotedFieldBytes) +
            " shown)";
  return text;
}

AccountFile parseAccountFile(const std::string& path, const std::string& text) {
  AccountFile file;
  std::string_view body = text;
  file.byteOrderMark = body.substr(0, ByteOrderMark.size()) == ByteOrderMark;
  if (file.byteOrderMark) body.remove_prefix(ByteOrderMark.size());
  file.lines = splitLines(body);
  UniqueAccounts unique;
  for (std::size_t i = 0; i < file.lines.size(); ++i) {
    const std::vector<std::string> fields = splitFields(file.lines[i]);
    // splitFields yields no empty field, so the first character exists. Skipped lines still count
    // in i, which keeps line numbers true to the file.
    if (fields.empty() || fields[0][0] == '#') continue;
    AccountLine account = parseAccount(path, static_cast<int>(i + 1), fields);
    unique.add(path, account);
    file.accounts.push_back(std::move(account));
  }
  return file;
}

std::vector<AccountLine> loadAccounts(const std::string& path) {
  try {
    const std::optional<std::string> text = readFileText(path);
    if (!text) throw MissingAccountFile(path);
    AccountFile file = parseAccountFile(path, *text);
    // parseAccountFile accepts a text without accounts; the refusal is made only here, when
    // loading.
    if (file.accounts.empty()) throw AccountFileError(path, 0, "holds no account");
    return std::move(file.accounts);
  } catch (const std::bad_alloc&) {
    throw AccountFileError(path, 0, "not enough memory to read it");
  }
}
