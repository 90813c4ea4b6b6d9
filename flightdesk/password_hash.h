// Stored passwords: libsodium's Argon2id strings, which carry their own salt and cost.
#pragma once

#include <string>

// The cost of a new stored password.
enum class HashCost {
  interactive,  // libsodium's interactive limits: the delivered accounts
  cheapest,     // the lowest limits libsodium allows: test configurations only
};

// Starts libsodium; false when it cannot run on this machine.
bool startPasswordHashing();
// Hashes with a fresh random salt; false when the memory for it is not available.
bool hashPassword(const std::string& password, HashCost cost, std::string& stored);
bool isValidStoredPassword(const std::string& stored);
bool passwordMatches(const std::string& typed, const std::string& stored);
// Spends the time of one check against a fixed hash of the interactive cost, so that a
// refusal takes as long when no user name matched as when the password was wrong.
void spendOnePasswordCheck(const std::string& typed);
