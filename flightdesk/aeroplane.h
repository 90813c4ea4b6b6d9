// An aeroplane type, taken from the built-in type table by its code.
#pragma once

#include <string>

class Aeroplane {
 public:
  std::string typeName;
  int typeCode = 0;
  int aClassSeats = 0;
  int crew = 0;
  int totalSeats = 0;

  Aeroplane() = default;
  // A code outside the table gives an empty name and zero counts.
  explicit Aeroplane(int code);

  void print() const;
  int getTotalSeats() const;
};
