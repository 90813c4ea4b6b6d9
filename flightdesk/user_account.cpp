/*
 * Plain setters and getters of an account: new strings are moved into the fields, and the getters
 * hand out copies.
 */
#include <utility>

#include "flightdesk/person.h"

void UserAccount::setUserName(std::string newUserName) { userName = std::move(newUserName); }

void UserAccount::setPassword(std::string newPassword) { password = std::move(newPassword); }

void UserAccount::setNumber(int n) { number = n; }

std::string UserAccount::getUserName() const { return userName; }

std::string UserAccount::getPassword() const { return password; }
