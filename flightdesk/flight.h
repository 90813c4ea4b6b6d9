// One flight with its own aeroplane and the seat slots it owns. Flights stay where they
// are made and are never copied.
#pragma once

#include <string>
#include <vector>

#include "flightdesk/aeroplane.h"
#include "flightdesk/person.h"

class Flight {
 public:
  int number = 0;
  std::string from;
  std::string to;
  std::vector<Passenger> seats;
  Aeroplane aeroplane;
  int price = 0;
  int departureTime = 0;
  int arrivalTime = 0;
  int availableSeats = 0;

  Flight() = default;
  Flight(const Flight&) = delete;
  Flight& operator=(const Flight&) = delete;

  void setFlight(int flightNumber, std::string fromCity, std::string toCity, Aeroplane plane, int seatPrice,
                 int departure, int arrival);
  // Replaces the seat slots with free ones for the new aeroplane; bookings are lost.
  void setAeroplane(Aeroplane plane);
  // The record's own accessors, kept as its set has them; the listing and the booking read
  // the fields directly, so nothing calls them.
  std::string getFrom() const;
  std::string getTo() const;
  void print() const;

  // Books the lowest free slot from the agent's answers; needs a free seat.
  Passenger bookSeat();
  // The highest booked slot holding an equal passenger, or -1.
  int findPassenger(Passenger passenger) const;
};
