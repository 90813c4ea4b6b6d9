#include "flightdesk/person.h"

#include <iostream>
#include <utility>

#include "flightdesk/console_reads.h"

void Person::setNames(std::string newName, std::string newSurname) {
  name = std::move(newName);
  surname = std::move(newSurname);
}

void Person::setName(std::string newName) { name = std::move(newName); }

void Person::setSurname(std::string newSurname) { surname = std::move(newSurname); }

void Person::setId(const DocumentCode& code) { id = code; }

void Person::setPassport(const DocumentCode& code) { passport = code; }

std::string Person::readName() { return readWord("\nPlease enter Passenger Name: "); }

std::string Person::readSurname() { return readWord("\nPlease enter Passenger Surname: "); }

DocumentCode Person::readId() {
  DocumentCode code;
  std::cout << "\nPlease enter IDNumber letter: ";
  code.letter = readLetter();
  code.number = readNumber("\nPlease enter IDNumber number: ");
  return code;
}

DocumentCode Person::readPassport() {
  DocumentCode code;
  std::cout << "\nPlease enter Passport letter: ";
  code.letter = readLetter();
  code.number = readNumber("\nPlease enter Passport number: ");
  return code;
}
