// The whole dialogue, from the greeting on, over any standard input: every input ends
// (the end of input ends the program) and what it writes stays in proportion to it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "flightdesk/account_file.h"
#include "flightdesk/console_reads.h"
#include "flightdesk/dialogue.h"
#include "flightdesk/password_hash.h"
#include "flightdesk/tables.h"

namespace {

// The delivered accounts and passwords at the cheapest cost, so that a login is quick.
constexpr char CheapAccounts[] =
    "1 quova $argon2id$v=19$m=8,t=1,p=1$xNM+cFtu0zDjWsRpsY6e/w$r2ZZKd9lIhLkP5hj5RRMrGEsYNinwTEDTseDsPyezf8\n"
    "2 tek $argon2id$v=19$m=8,t=1,p=1$t3MQxQtBEt0cm2x5Odsr0g$i17k8iHhVWdbNPfXvPmSQqj+3y4vZCqdzPe+henyIQo\n"
    "3 lindqar "
    "$argon2id$v=19$m=8,t=1,p=1$aaK/JmVeADZQnfMfJLKdnA$BknDEyT5jhxESb6Yyz/9PDwd5Ci9GwiOsSOyGgB4g0Y\n"
    "4 pux $argon2id$v=19$m=8,t=1,p=1$3PmbXQbWyK7/RkDwG24SHQ$U4M5UxDYzs/fX66O1yELBvwXK9g/U+6zwzJ8kiYZb+w\n"
    "5 saltor "
    "$argon2id$v=19$m=8,t=1,p=1$10YT/7x/qjeXTaQUvHx43g$eIJ7ItSKz+a1aYZ7J4dRDzmTVRblZ782jha9zwQReMU\n";

// The most any input byte can make the program write: six bytes ("2" and five
// characters for the pauses) list all four flights, about 1,100 bytes.
constexpr std::size_t OutputBytesPerInputByte = 1024;
constexpr std::size_t OutputBytesAtStart = 4096;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!startPasswordHashing()) std::abort();
  fillAccountTable(parseAccountFile("cheap accounts", CheapAccounts).accounts);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  setUpFlightTable();  // every seat free again
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out;
  std::streambuf* savedIn = std::cin.rdbuf(in.rdbuf());
  std::streambuf* savedOut = std::cout.rdbuf(out.rdbuf());
  std::cin.clear();
  try {
    runDialogue();
  } catch (const InputEnded&) {
  }
  std::cin.rdbuf(savedIn);
  std::cout.rdbuf(savedOut);
  std::cin.clear();
  if (out.str().size() > OutputBytesAtStart + OutputBytesPerInputByte * size) std::abort();
  return 0;
}
