#include <iostream>
#include <optional>
#include <string>

#include "flightdesk/account_match.h"
#include "flightdesk/console_reads.h"
#include "flightdesk/dialogue.h"
#include "flightdesk/echo_off.h"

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

    if (const std::optional<int> number = matchingAccount(userName, password)) {
      std::cout << "\nfound\n";
      return *number;
    }
    std::cout << "\nYou have not logged in successfully\nPlease try again\n";
  }
}
