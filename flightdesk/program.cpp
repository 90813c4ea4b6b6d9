/*
 * Runs the program from start-up to exit status. runFlightdesk starts the password library, fills
 * the tables and then holds the dialogue, in that order, because filling the tables uses the
 * library and the dialogue uses the tables. runDialogue logs the agent in and repeats the menu
 * until the exit choice.
 */
#include "flightdesk/program.h"

#include <iostream>
#include <new>

#include "cli/standard_output.h"
#include "flightdesk/account_file.h"
#include "flightdesk/account_location.h"
#include "flightdesk/account_match.h"
#include "flightdesk/console_reads.h"
#include "flightdesk/dialogue.h"
#include "flightdesk/password_hash.h"
#include "flightdesk/tables.h"

void runDialogue() {
  std::cout << "\nWelcome!\n"
            << "\nPress Enter to login...";
  readRawChar();
  const int accountNumber = logIn();
  std::cout << '\n' << accountNumber << '\n';
  for (char choice = mainMenu(); choice != '3'; choice = mainMenu()) {
    if (choice == '1')
      makeTransaction();
    else if (choice == '2')
      showFlights();
  }
}

int runFlightdesk() {
  if (!startPasswordHashing()) {
    std::cerr << "flightdesk: the password library cannot start\n";
    return 2;
  }
  try {
    setUpTables();
  } catch (const MissingAccountFile& missing) {
    std::cerr << "flightdesk: " << firstAccountHint(missing.path) << '\n';
    return 2;
  } catch (const AccountFileError& error) {
    std::cerr << "flightdesk: " << error.what() << '\n';
    return 2;
  } catch (const std::bad_alloc&) {
    std::cerr << "flightdesk: not enough memory for the accounts\n";
    return 2;
  }
  try {
    runDialogue();
  } catch (const InputEnded&) {
    // Standard input is closed: nothing more can be asked.
  } catch (const std::bad_alloc&) {
    // What the dialogue has written so far goes out before the error message.
    cli::FinishStandardOutput("flightdesk");
    std::cerr << "flightdesk: not enough memory\n";
    return 1;
  } catch (const PasswordMemoryError& error) {
    cli::FinishStandardOutput("flightdesk");
    std::cerr << "flightdesk: " << error.what() << '\n';
    return 1;
  }
  // Reached after the exit choice and after ended input alike; only output that could not be
  // written turns the status into 1.
  return cli::FinishStandardOutput("flightdesk") ? 0 : 1;
}
