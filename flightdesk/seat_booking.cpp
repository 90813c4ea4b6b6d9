/*
 * Books a seat by questioning the agent, and finds a booked passenger again. Bookings fill the
 * slots from the lowest index up, and the search counts on that: it looks no further than the
 * first free slot.
 */
#include <iostream>
#include <string>
#include <utility>

#include "flightdesk/console_reads.h"
#include "flightdesk/flight.h"

Passenger Flight::bookSeat() {
  std::size_t i = 0;
  while (seats[i].seatNumber != 0) ++i;
  std::cout << "\nSeat Number  " << i << "\nPassenger Registration\n";

  std::string name = readWord("\nName: ");
  std::string surname = readWord("\nSurname: ");
  DocumentCode idCode;
  std::cout << "\nID letter: ";
  idCode.letter = readLetter();
  idCode.number = readNumber("\nID Number: ");
  DocumentCode passportCode;
  std::cout << "\nPassport letter: ";
  passportCode.letter = readLetter();
  passportCode.number = readNumber("\nPassport number: ");

  // Every answer is in before the slot is touched, so input that ends midway leaves the seat free
  // and the count unchanged.
  Passenger& slot = seats[i];
  slot.setNames(std::move(name), std::move(surname));
  slot.setSeat(static_cast<int>(i) + 1);
  slot.setId(idCode);
  slot.setPassport(passportCode);

  --availableSeats;
  std::cout << "\nNow there are " << availableSeats << " free seats left.\n";
  return slot;
}

int Flight::findPassenger(Passenger passenger) const {
  std::size_t booked = 0;
  while (booked < seats.size() && seats[booked].seatNumber != 0) ++booked;
  // With three booked slots i runs 2, 1, 0. The test comes before the decrement, so the body never
  // sees a wrapped unsigned index.
  for (std::size_t i = booked; i-- > 0;) {
    if (seats[i] == passenger) return static_cast<int>(i);
  }
  return -1;
}
