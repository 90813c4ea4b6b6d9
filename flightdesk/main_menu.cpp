/*
 * Asks for a main menu choice until a valid one is typed, and lists the flights with a pause after
 * each.
 */
#include <iostream>

#include "flightdesk/console_reads.h"
#include "flightdesk/dialogue.h"
#include "flightdesk/tables.h"

char mainMenu() {
  // '0' lies outside the accepted range, so the menu shows at least once.
  char choice = '0';
  while (choice < '1' || choice > '3') {
    std::cout << "\nWelcome to the main menu"
              << "\n1 -- Make a transaction\n2 -- See available flights"
              << "\n3 -- Exit program\n";
    choice = readLetter();
    readRawChar();  // normally the line end
  }
  return choice;
}

void showFlights() {
  for (const Flight& flight : flightTable) {
    flight.print();
    std::cout << "\nPress Enter to see next flight...\n";
    readRawChar();
  }
}
