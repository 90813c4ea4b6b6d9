/*
 * Sets a passenger's seat and compares two passengers field by field, which is how
 * Flight::findPassenger recognises a booking.
 */
#include "flightdesk/person.h"

void Passenger::setSeat(int n) { seatNumber = n; }

bool Passenger::operator==(const Passenger& other) const {
  return name == other.name && surname == other.surname && passport.letter == other.passport.letter &&
         passport.number == other.passport.number && id.letter == other.id.letter &&
         id.number == other.id.number;
}
