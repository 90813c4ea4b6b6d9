/*
 * Setters and console readers of the base person record. The setters take their strings by value
 * and move them into place; the readers hand the answer back and leave storing it to the caller.
 * Both documents go through one routine, since their questions differ only in the prompts.
 */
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

namespace {

// A document code is asked for as its letter, then its number.
DocumentCode readDocumentCode(const char* letterPrompt, const char* numberPrompt) {
  DocumentCode code;
  // readLetter takes no prompt, unlike readNumber, so the letter's question is written here first.
  std::cout << letterPrompt;
  code.letter = readLetter();
  code.number = readNumber(numberPrompt);
  return code;
}

}  // namespace

DocumentCode Person::readId() {
  return readDocumentCode("\nPlease enter IDNumber letter: ", "\nPlease enter IDNumber number: ");
}

DocumentCode Person::readPassport() {
  return readDocumentCode("\nPlease enter Passport letter: ", "\nPlease enter Passport number: ");
}
