// The person records: the base record, a passenger in a seat slot, a login account.
#pragma once

#include <string>

#include "flightdesk/document_code.h"

class Person {
 public:
  std::string name;
  std::string surname;
  DocumentCode id;
  DocumentCode passport;

  // The nine virtual operations, in their slot order.
  virtual void setNames(std::string newName, std::string newSurname);
  virtual void setName(std::string newName);
  virtual void setSurname(std::string newSurname);
  virtual void setId(const DocumentCode& code);
  virtual void setPassport(const DocumentCode& code);
  // The readers prompt and return what was typed; they change nothing in the record. They
  // hold their slots in the nine, but the booking prompts with texts of its own, so only the
  // tests call them.
  virtual std::string readName();
  virtual std::string readSurname();
  virtual DocumentCode readId();
  virtual DocumentCode readPassport();
};

// Leaf records, held by value (a flight's seats, the account table) and destroyed as
// themselves: final, so they need no virtual destructor and the nine slots stay as they are.
class Passenger final : public Person {
 public:
  int seatNumber = 0;  // 0 while the slot is free; the slot's index + 1 once booked

  void setSeat(int n);
  // Same person: names and both documents equal; the seat plays no part.
  bool operator==(const Passenger& other) const;
};

class UserAccount final : public Person {
 public:
  std::string userName;
  std::string password;  // the stored (salted, hashed) form
  int number = 0;

  void setUserName(std::string newUserName);
  void setPassword(std::string newPassword);
  void setNumber(int n);
  std::string getUserName() const;
  std::string getPassword() const;
};
