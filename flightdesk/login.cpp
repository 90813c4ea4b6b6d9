#include <iostream>
#include <string>

#include "flightdesk/console_reads.h"
#include "flightdesk/dialogue.h"
#include "flightdesk/echo_off.h"
#include "flightdesk/password_hash.h"
#include "flightdesk/tables.h"

namespace {

// The echo goes off before the prompt shows, so an answer typed as soon as it appears
// does not show either.
std::string readPassword() {
  EchoOff secret;
  return readWord("\nPlease Enter Password: ");
}

}  // namespace

int logIn() {
  for (;;) {
    const std::string userName = readWord("\nPlease Enter User Name: ");
    const std::string password = readPassword();

    bool found = false;
    bool anyUserNameMatched = false;
    int number = 0;
    for (const UserAccount& account : accountTable) {
      if (account.userName != userName) continue;
      anyUserNameMatched = true;
      if (passwordMatches(password, account.password)) {
        std::cout << "\nfound\n";
        found = true;
        number = account.number;
      }
    }
    if (!anyUserNameMatched) passwordMatches(password, unknownUserPassword);
    if (found) return number;
    std::cout << "\nYou have not logged in successfully\nPlease try again\n";
  }
}
