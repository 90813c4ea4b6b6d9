// The record rules: passenger equality, seat search, aeroplane replacement, print texts.
#include <gtest/gtest.h>

#include "flightdesk/flight.h"
#include "flightdesk/tests/console_capture.h"

namespace {

// Goes through the setters, as the program's own records do not come from a constructor with
// values here. The seat defaults to 1 because equality leaves it out, so a passenger built this
// way can be searched for whatever seat was booked.
Passenger passenger(const char* name, const char* surname, char idLetter, int idNumber, char passportLetter,
                    int passportNumber, int seat = 1) {
  Passenger p;
  p.setNames(name, surname);
  p.setId(DocumentCode{idLetter, idNumber});
  p.setPassport(DocumentCode{passportLetter, passportNumber});
  p.setSeat(seat);
  return p;
}

// Each case changes one field of Anna's record, so a failure points at the comparison that broke.
// "Bergs" against "Berg" catches a comparison that stops at the end of the shorter name.
TEST(Passenger, EqualityComparesNamesAndDocumentsButNotSeat) {
  const Passenger anna = passenger("Anna", "Berg", 'k', 42, 'p', 77);
  const struct {
    const char* differs;
    Passenger other;
    bool equal;
  } cases[] = {
      {"only the seat", passenger("Anna", "Berg", 'k', 42, 'p', 77, 9), true},
      {"the ID letter's case", passenger("Anna", "Berg", 'K', 42, 'p', 77), false},
      {"the surname's case", passenger("Anna", "berg", 'k', 42, 'p', 77), false},
      {"the surname's length", passenger("Anna", "Bergs", 'k', 42, 'p', 77), false},
      {"the name", passenger("Anny", "Berg", 'k', 42, 'p', 77), false},
      {"the ID number", passenger("Anna", "Berg", 'k', 43, 'p', 77), false},
      {"the passport letter", passenger("Anna", "Berg", 'k', 42, 'q', 77), false},
      {"the passport number", passenger("Anna", "Berg", 'k', 42, 'p', 78), false},
  };
  for (const auto& example : cases) {
    EXPECT_EQ(anna == example.other, example.equal) << example.differs;
    // Equality has to be symmetric: a prefix comparison, for example, could be right one way and
    // wrong the other.
    EXPECT_EQ(example.other == anna, example.equal) << example.differs << ", compared the other way";
  }
}

// Books one seat through the registration dialogue.
Passenger book(Flight& flight, const std::string& answers) {
  // The capture has to exist before bookSeat runs, because the dialogue takes its answers from it.
  ConsoleCapture console(answers);
  return flight.bookSeat();
}

// The three bookings take slots 0, 1 and 2, which are seats 1, 2 and 3. Anna holds slots 0 and 2,
// and the search must give 2. Of 164 seats, 161 stay free.
TEST(Flight, FindPassengerGivesHighestOfRepeatedBookings) {
  Flight flight;
  flight.setFlight(1256, "athens", "london", Aeroplane(2), 300, 1220, 1500);
  const std::string anna = "Anna Berg k 42 p 77\n";
  const Passenger first = book(flight, anna);
  book(flight, "Bo Berg k 43 p 78\n");
  const Passenger third = book(flight, anna);

  EXPECT_EQ(first.seatNumber, 1);
  EXPECT_EQ(third.seatNumber, 3);
  // The result is a slot index, one less than the seat number. `first` holds seat 1 but still
  // finds slot 2, as the seat takes no part in equality.
  EXPECT_EQ(flight.findPassenger(first), 2);
  EXPECT_EQ(flight.findPassenger(passenger("Bo", "Berg", 'k', 43, 'p', 78)), 1);
  // Cy has Bo's surname and documents, so the first name alone must rule out a match; -1 means not
  // found.
  EXPECT_EQ(flight.findPassenger(passenger("Cy", "Berg", 'k', 43, 'p', 78)), -1);
  EXPECT_EQ(flight.availableSeats, 161);
}

// The 95 bookings fill slots 0 to 94 of the smallest index's aeroplane, code 0. Finding both P94
// and P0 shows that the search reaches either end when no free slot is left to stop at.
TEST(Flight, FindPassengerOnFullFlightSearchesEverySlot) {
  Flight flight;
  flight.setAeroplane(Aeroplane(0));
  for (int seat = 0; seat < 95; ++seat) book(flight, "P" + std::to_string(seat) + " Berg k 1 p 1\n");
  EXPECT_EQ(flight.availableSeats, 0);
  EXPECT_EQ(flight.findPassenger(passenger("P94", "Berg", 'k', 1, 'p', 1)), 94);
  EXPECT_EQ(flight.findPassenger(passenger("P0", "Berg", 'k', 1, 'p', 1)), 0);
}

// A new aeroplane drops the bookings made on the old one: 118 slots come in place of 95, each with
// seat number 0, which marks it as free.
TEST(Flight, SetAeroplaneReplacesSlotsWithFreeOnes) {
  Flight flight;
  flight.setFlight(1234, "athens", "thessaloniki", Aeroplane(0), 70, 1100, 1150);
  const Passenger anna = book(flight, "Anna Berg k 42 p 77\n");
  // Without this check the -1 at the end would prove nothing, since Anna might never have been
  // booked.
  ASSERT_EQ(flight.findPassenger(anna), 0);

  flight.setAeroplane(Aeroplane(3));
  EXPECT_EQ(flight.aeroplane.typeName, "BOEING 737");
  EXPECT_EQ(flight.availableSeats, 118);
  // The size must hold before the loop below, which would pass on an empty list without checking a
  // slot.
  ASSERT_EQ(flight.seats.size(), 118u);
  for (const Passenger& slot : flight.seats) EXPECT_EQ(slot.seatNumber, 0);
  EXPECT_EQ(flight.findPassenger(anna), -1);
}

// An unknown code is kept in typeCode, while the name stays empty and the counts are 0. No
// exception is expected.
TEST(Aeroplane, CodeOutsideTableGivesEmptyNameAndZeroCounts) {
  for (int code : {-1, 7, 1000}) {
    const Aeroplane plane(code);
    EXPECT_EQ(plane.typeCode, code);
    EXPECT_EQ(plane.typeName, "");
    EXPECT_EQ(plane.aClassSeats, 0);
    EXPECT_EQ(plane.crew, 0);
    EXPECT_EQ(plane.totalSeats, 0);
  }
  // A total of 0 seats carries over to the flight as an empty slot list, not as a failure.
  Flight flight;
  flight.setAeroplane(Aeroplane(-1));
  EXPECT_TRUE(flight.seats.empty());
  EXPECT_EQ(flight.availableSeats, 0);
}

TEST(Flight, PrintWritesFlightThenAeroplane) {
  Flight flight;
  flight.setFlight(1234, "athens", "thessaloniki", Aeroplane(0), 70, 1100, 1150);
  // Capturing starts after setFlight, so the text compared is what print writes.
  ConsoleCapture console("");
  flight.print();
  EXPECT_EQ(console.written(),
            "\nFlight Number  1234"
            "\nfrom  athens  to  thessaloniki"
            "\nAvailable Seats  95"
            "\nPrice  70"
            "\nDeparture Time  1100  Arrival Time  1150\n"
            "\nAeroplane Properties: "
            "\nAeroplane Type: DC-9"
            "\nNumber of A Class Seats: 16"
            "\nNumber Of Crew: 5"
            "\nTotal Number of Seats: 95\n");
}

// The dialogue announces the slot index, 0, while the record gets seat number 1. One booking takes
// the free seats from 182 to 181.
TEST(Flight, BookSeatAnnouncesSlotIndexAndSeatsLeft) {
  Flight flight;
  flight.setFlight(5678, "london", "edinburgh", Aeroplane(1), 50, 1530, 1640);
  ConsoleCapture console("Anna Berg k 42 p 77\n");
  const Passenger anna = flight.bookSeat();
  EXPECT_EQ(console.written(),
            "\nSeat Number  0\nPassenger Registration\n"
            "\nName: \nSurname: \nID letter: \nID Number: \nPassport letter: \nPassport number: "
            "\nNow there are 181 free seats left.\n");
  EXPECT_EQ(anna.name, "Anna");
  EXPECT_EQ(anna.surname, "Berg");
  EXPECT_EQ(anna.id.letter, 'k');
  EXPECT_EQ(anna.id.number, 42);
  EXPECT_EQ(anna.passport.letter, 'p');
  EXPECT_EQ(anna.passport.number, 77);
  EXPECT_EQ(anna.seatNumber, 1);
  // A booking lowers availableSeats only; the aeroplane's total stays as it was.
  EXPECT_EQ(flight.aeroplane.totalSeats, 182);
}

}  // namespace

namespace {

// The "x" cannot be read as a number, so the ID number prompt appears twice and 42 from the next
// line answers the second.
TEST(Person, ReadersPromptAndLeaveRecordAlone) {
  Person person;
  ConsoleCapture console("Anna Berg k x\n42 p 77\n");
  EXPECT_EQ(person.readName(), "Anna");
  EXPECT_EQ(person.readSurname(), "Berg");
  // The two documents are read in separate statements because the order of the calls decides which
  // answers each one gets.
  const DocumentCode id = person.readId();
  const DocumentCode passport = person.readPassport();
  EXPECT_EQ(console.written(),
            "\nPlease enter Passenger Name: \nPlease enter Passenger Surname: "
            "\nPlease enter IDNumber letter: \nPlease enter IDNumber number: "
            "\nPlease enter IDNumber number: "
            "\nPlease enter Passport letter: \nPlease enter Passport number: ");
  EXPECT_EQ(id.letter, 'k');
  EXPECT_EQ(id.number, 42);
  EXPECT_EQ(passport.letter, 'p');
  EXPECT_EQ(passport.number, 77);
  // The readers return what was typed and store nothing; storing is left to the setters.
  EXPECT_EQ(person.name, "");
  EXPECT_EQ(person.id.number, 0);
}

}  // namespace
