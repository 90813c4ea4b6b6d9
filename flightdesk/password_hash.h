// Stored passwords: libsodium's Argon2id strings, which carry their own salt and cost.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The cost of a new stored password.
enum class HashCost {
  interactive,  // libsodium's interactive limits: the delivered accounts
  cheapest,     // the lowest limits libsodium allows: test configurations only
};

// What one check of a stored password costs: Argon2's memory in KiB and its passes.
struct PasswordCost {
  std::uint32_t memoryKiB = 0;
  std::uint32_t passes = 0;
  bool operator==(const PasswordCost&) const = default;
};

// The costs flightdesk accepts: from the cheapest that flightdesk-accounts writes up to
// libsodium's "sensitive" limits. Anything dearer turns a login into a denial of service.
inline constexpr PasswordCost LowestAcceptedCost{8, 1};
inline constexpr PasswordCost HighestAcceptedCost{1024 * 1024, 4};

// Starts libsodium; false when it cannot run on this machine.
bool startPasswordHashing();
// Hashes with a fresh random salt; false when the memory for it is not available.
bool hashPassword(const std::string& password, HashCost cost, std::string& stored);
bool isValidStoredPassword(const std::string& stored);
// The cost a valid stored password carries; nothing for an invalid one.
std::optional<PasswordCost> storedPasswordCost(const std::string& stored);
bool isAcceptedCost(PasswordCost cost);
enum class PasswordCheck { matches, differs, outOfMemory };
// Checks a typed password against a stored one. A check that could not have the memory
// the stored cost asks for says so: it is not a mismatch.
PasswordCheck checkPassword(const std::string& typed, const std::string& stored);
// A stored password of the given cost with a random salt and a random hash: checking a
// typed word against it costs what checking a real one of that cost does, and no word
// is meant to pass.
std::string unmatchableStoredPassword(PasswordCost cost);
