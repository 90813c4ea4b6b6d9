/*
 * Looks up an aeroplane type by its code in a constant table and prints its figures. Each object
 * gets its own copy of the row.
 */
#include "flightdesk/aeroplane.h"

#include <array>
#include <iostream>

namespace {

struct AeroplaneType {
  const char* typeName;
  int aClassSeats;
  int crew;
  int totalSeats;
};

// The code is the row's index, from 0 to 6, so inserting or moving a row changes what existing
// codes mean.
constexpr std::array<AeroplaneType, 7> typeTable{{
    {"DC-9", 16, 5, 95},
    {"BOEING 767", 36, 7, 182},
    {"BOEING 727", 32, 7, 164},
    {"BOEING 737", 26, 6, 118},
    {"MD-81", 38, 8, 180},
    {"AIRBUS 34X", 56, 9, 260},
    {"AIRBUS 3XX", 42, 8, 195},
}};

}  // namespace

// typeCode keeps the given code even when no row matches.
Aeroplane::Aeroplane(int code) : typeCode(code) {
  // Tested unsigned, so a negative code counts as beyond the table.
  if (static_cast<unsigned>(code) >= typeTable.size()) return;
  const AeroplaneType& type = typeTable[static_cast<unsigned>(code)];
  typeName = type.typeName;
  aClassSeats = type.aClassSeats;
  crew = type.crew;
  totalSeats = type.totalSeats;
}

void Aeroplane::print() const {
  std::cout << "\nAeroplane Properties: "
            << "\nAeroplane Type: " << typeName << "\nNumber of A Class Seats: " << aClassSeats
            << "\nNumber Of Crew: " << crew << "\nTotal Number of Seats: " << totalSeats << '\n';
}

int Aeroplane::getTotalSeats() const { return totalSeats; }
