/*
 * Books one seat from the console: the user names a flight by its number, the flight is shown, and
 * a seat is taken if one is left. The passenger that the booking yields is then looked up in every
 * flight of flightTable. The printed list and total therefore cover each flight on which that
 * passenger is found, not just the new one.
 */
#include <iostream>

#include "flightdesk/console_reads.h"
#include "flightdesk/dialogue.h"
#include "flightdesk/tables.h"

namespace {

Flight& chooseFlight() {
  for (;;) {
    // An unknown number brings the same prompt again; only a match leaves the loop.
    const int number = readNumber("\nPlease enter Flight Number\n1234, 5678, 1256, 3478: ");
    for (Flight& flight : flightTable) {
      if (flight.number == number) return flight;
    }
  }
}

}  // namespace

void makeTransaction() {
  // A reference into flightTable, not a copy, so that the booking acts on the entry printBookings
  // reads afterwards.
  Flight& flight = chooseFlight();
  std::cout << "\nYou have selected the following flight: \n";
  flight.print();
  if (flight.availableSeats == 0) {
    std::cout << "\nThe flight is full. Please choose another flight.\n";
    return;
  }
  const Passenger passenger = flight.bookSeat();
  printBookings(passenger);
}

void printBookings(Passenger passenger) {
  int total = 0;
  for (const Flight& flight : flightTable) {
    const int k = flight.findPassenger(passenger);
    // Negative means not found; 0 is a real index and is printed as position 1.
    if (k < 0) continue;
    std::cout << "\nFlight  " << flight.number << "\nfrom  " << flight.from << "  to  " << flight.to
              << "\nDeparture Time  " << flight.departureTime << "  Arrival Time  " << flight.arrivalTime
              << "\nPosition  " << k + 1 << "\nFlight Cost  " << flight.price;
    total += flight.price;
  }
  std::cout << "\n\nTotal Cost  " << total;
}
