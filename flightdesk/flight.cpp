/*
 * Fills in a flight's record and prints it. Giving the flight an aeroplane also rebuilds its seat
 * slots, so the slot count and the free-seat count both start out at the plane's number of seats.
 */
#include "flightdesk/flight.h"

#include <iostream>
#include <utility>

void Flight::setFlight(int flightNumber, std::string fromCity, std::string toCity, Aeroplane plane,
                       int seatPrice, int departure, int arrival) {
  number = flightNumber;
  from = std::move(fromCity);
  to = std::move(toCity);
  setAeroplane(std::move(plane));
  price = seatPrice;
  departureTime = departure;
  arrivalTime = arrival;
}

void Flight::setAeroplane(Aeroplane plane) {
  // Taken before the next line moves from plane, after which its contents can no longer be relied
  // on.
  const int slotCount = plane.getTotalSeats();
  aeroplane = std::move(plane);
  seats.assign(static_cast<std::size_t>(slotCount), Passenger{});
  for (Passenger& slot : seats) slot.setSeat(0);
  availableSeats = slotCount;
}

std::string Flight::getFrom() const { return from; }

std::string Flight::getTo() const { return to; }

void Flight::print() const {
  std::cout << "\nFlight Number  " << number << "\nfrom  " << from << "  to  " << to << "\nAvailable Seats  "
            << availableSeats << "\nPrice  " << price << "\nDeparture Time  " << departureTime
            << "  Arrival Time  " << arrivalTime << '\n';
  aeroplane.print();
}
