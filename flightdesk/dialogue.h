// The console dialogue: login, main menu, flight listing and the booking transaction.
#pragma once

#include "flightdesk/person.h"

// Asks until an account matches; returns its number.
int logIn();
// Shows the menu until '1', '2' or '3' is chosen.
char mainMenu();
void showFlights();
// Books one passenger on a chosen flight and shows all of that passenger's flights.
void makeTransaction();
void printBookings(Passenger passenger);
// The whole program after the tables are built: greeting, login and the menu loop.
void runDialogue();
