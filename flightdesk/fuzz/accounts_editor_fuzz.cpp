// The accounts editor over any file and any new account: the text it writes parses
// back to the same accounts with the one set, and every other line stays as it was.
//
// Input: a first line "NUMBER USER-NAME", then the file's text.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "flightdesk/account_edit.h"
#include "flightdesk/account_file.h"
#include "flightdesk/password_hash.h"

namespace {

constexpr char Stored[] =
    "$argon2id$v=19$m=8,t=1,p=1$xNM+cFtu0zDjWsRpsY6e/w$r2ZZKd9lIhLkP5hj5RRMrGEsYNinwTEDTseDsPyezf8";

void check(bool condition) {
  if (!condition) std::abort();
}

bool sameAccount(const AccountLine& a, const AccountLine& b) {
  return a.number == b.number && a.userName == b.userName && a.storedPassword == b.storedPassword;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!startPasswordHashing()) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t headEnd = std::min(input.find('\n'), input.size());
  const std::string_view head = input.substr(0, headEnd);
  const std::size_t blank = head.find(' ');
  if (blank == std::string_view::npos) return 0;
  int number = 0;
  const auto [stop, error] = std::from_chars(head.data(), head.data() + blank, number);
  if (error != std::errc{} || stop != head.data() + blank) return 0;
  const std::string userName(head.substr(blank + 1));
  if (!isSingleWord(userName)) return 0;

  AccountFile before;
  try {
    before =
        parseAccountFile("accounts.conf", std::string(input.substr(std::min(headEnd + 1, input.size()))));
  } catch (const AccountFileError&) {
    return 0;
  }
  std::string text;
  try {
    text = withAccount(before, number, userName, Stored);
  } catch (const std::runtime_error&) {
    // Refused only when another account has the name.
    bool taken = false;
    for (const AccountLine& account : before.accounts)
      taken |= account.userName == userName && account.number != number;
    check(taken);
    return 0;
  }

  const AccountFile after = parseAccountFile("accounts.conf", text);  // throws, and so fails, if unreadable
  check(after.byteOrderMark == before.byteOrderMark);
  const AccountLine wanted{0, number, userName, Stored};
  std::size_t set = 0;
  std::size_t next = 0;  // the accounts of `before` in order, the one set replaced or added
  for (const AccountLine& account : after.accounts) {
    if (account.number == number) {
      check(sameAccount(account, wanted));
      ++set;
      if (next < before.accounts.size() && before.accounts[next].number == number) ++next;
      continue;
    }
    check(next < before.accounts.size() && sameAccount(account, before.accounts[next]));
    check(after.lines[account.lineNumber - 1] == before.lines[before.accounts[next].lineNumber - 1]);
    ++next;
  }
  check(set == 1 && next == before.accounts.size());
  check(after.lines.size() == before.lines.size() || after.lines.size() == before.lines.size() + 1);
  return 0;
}
