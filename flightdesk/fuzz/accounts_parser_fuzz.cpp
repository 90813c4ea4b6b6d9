// The accounts parser over any text: it accepts a table whose numbers and user names
// are unique and whose stored passwords are valid at an accepted cost, or it refuses
// with one short printable line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "flightdesk/account_edit.h"
#include "flightdesk/account_file.h"
#include "flightdesk/password_hash.h"

namespace {

constexpr char Path[] = "accounts.conf";
// The file, a line number, the fault and at most one quoted field, cut and escaped.
constexpr std::size_t MaxMessageBytes = 400;

void check(bool condition) {
  if (!condition) std::abort();
}

bool isPrintableLine(const char* text) {
  for (const char* c = text; *c; ++c)
    if (static_cast<unsigned char>(*c) < 0x20 || static_cast<unsigned char>(*c) >= 0x7f) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!startPasswordHashing()) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const AccountFile file = parseAccountFile(Path, text);
    std::set<int> numbers;
    std::set<std::string> userNames;
    int lastLine = 0;
    for (const AccountLine& account : file.accounts) {
      check(numbers.insert(account.number).second && userNames.insert(account.userName).second);
      check(account.lineNumber > lastLine &&
            static_cast<std::size_t>(account.lineNumber) <= file.lines.size());
      lastLine = account.lineNumber;
      check(isSingleWord(account.userName));
      const std::optional<PasswordCost> cost = storedPasswordCost(account.storedPassword);
      check(cost && isAcceptedCost(*cost));
    }
  } catch (const AccountFileError& error) {
    check(std::strncmp(error.what(), Path, std::strlen(Path)) == 0);
    check(std::strlen(error.what()) <= MaxMessageBytes && isPrintableLine(error.what()));
  }
  return 0;
}
