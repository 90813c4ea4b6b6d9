// What flightdesk writes, piece by piece, for building expected transcripts.
#pragma once

#include <string>

namespace transcript {

// A prompt that waits on its own line has no line end. Input from a pipe is not echoed, so the
// "\n" that opens the next piece follows directly and the pieces can simply be joined.
inline const std::string greeting = "\nWelcome!\n\nPress Enter to login...";
// Both prompts in a row, as nothing is written between them when each answer is readable. A
// session that repeats just one of them must spell that prompt out.
inline const std::string askLogin = "\nPlease Enter User Name: \nPlease Enter Password: ";
inline const std::string refused = "\nYou have not logged in successfully\nPlease try again\n";
inline const std::string menu =
    "\nWelcome to the main menu\n1 -- Make a transaction\n2 -- See available flights\n3 -- Exit program\n";
inline const std::string flightPrompt = "\nPlease enter Flight Number\n1234, 5678, 1256, 3478: ";
inline const std::string nextFlightPause = "\nPress Enter to see next flight...\n";
inline const std::string full = "\nThe flight is full. Please choose another flight.\n";

inline std::string found(int number) { return "\nfound\n\n" + std::to_string(number) + "\n"; }

// The expected values are written out here and not taken from the program's tables, so a wrong
// table entry shows as a difference. A deliberate change there must be made here too.
struct FlightText {
  int number;
  const char* from;
  const char* to;
  int price;
  int departure;
  int arrival;
  const char* type;
  int aClassSeats;
  int crew;
  int totalSeats;
};

inline const FlightText f1234{1234, "athens", "thessaloniki", 70, 1100, 1150, "DC-9", 16, 5, 95};
inline const FlightText f5678{5678, "london", "edinburgh", 50, 1530, 1640, "BOEING 767", 36, 7, 182};
inline const FlightText f1256{1256, "athens", "london", 300, 1220, 1500, "BOEING 727", 32, 7, 164};
inline const FlightText f3478{3478, "london", "paris", 200, 1850, 2030, "AIRBUS 34X", 56, 9, 260};

inline std::string n(int value) { return std::to_string(value); }

// The free seats are passed in because bookings change them while the total stays: printed(f1234,
// 94) still ends with a total of 95.
inline std::string printed(const FlightText& f, int available) {
  return "\nFlight Number  " + n(f.number) + "\nfrom  " + f.from + "  to  " + f.to + "\nAvailable Seats  " +
         n(available) + "\nPrice  " + n(f.price) + "\nDeparture Time  " + n(f.departure) +
         "  Arrival Time  " + n(f.arrival) + "\n" + "\nAeroplane Properties: \nAeroplane Type: " + f.type +
         "\nNumber of A Class Seats: " + n(f.aClassSeats) + "\nNumber Of Crew: " + n(f.crew) +
         "\nTotal Number of Seats: " + n(f.totalSeats) + "\n";
}

inline std::string selected(const FlightText& f, int available) {
  return "\nYou have selected the following flight: \n" + printed(f, available);
}

// `seat` is the slot index from 0 and `left` the count after the booking, so the first booking on
// 95 seats is registration(0, 94). It fits only a dialogue in which no prompt is repeated.
inline std::string registration(int seat, int left) {
  return "\nSeat Number  " + n(seat) + "\nPassenger Registration\n" +
         "\nName: \nSurname: \nID letter: \nID Number: \nPassport letter: \nPassport number: " +
         "\nNow there are " + n(left) + " free seats left.\n";
}

// `position` counts from 1, so registration(0, 94) goes with bookedOn(f1234, 1). A passenger
// booked twice on one flight gets this text once, with the higher position.
inline std::string bookedOn(const FlightText& f, int position) {
  return "\nFlight  " + n(f.number) + "\nfrom  " + f.from + "  to  " + f.to + "\nDeparture Time  " +
         n(f.departure) + "  Arrival Time  " + n(f.arrival) + "\nPosition  " + n(position) +
         "\nFlight Cost  " + n(f.price);
}

// The sum over the flights listed before it, as in 70 + 50 = 120. It has no line end of its own;
// the menu that follows opens with one.
inline std::string totalCost(int total) { return "\n\nTotal Cost  " + n(total); }

}  // namespace transcript
