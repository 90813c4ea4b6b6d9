#include "flightdesk/password_hash.h"

#include <sodium.h>

namespace {

// The hash of a random password that was thrown away: no typed word is meant to pass it.
constexpr char dummyStoredPassword[] =
    "$argon2id$v=19$m=65536,t=2,p=1$LTFsGdkiMb1BC44sY290kQ$7d4NRMmwgq2H9GSnDaFjJooYczWGgNVM6/5nKyrMTig";

}  // namespace

bool startPasswordHashing() { return sodium_init() >= 0; }

bool hashPassword(const std::string& password, HashCost cost, std::string& stored) {
  const bool interactive = cost == HashCost::interactive;
  char text[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(text, password.data(), password.size(),
                        interactive ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN,
                        interactive ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN) != 0)
    return false;
  stored = text;
  return true;
}

bool isValidStoredPassword(const std::string& stored) {
  // Decodes the whole string (algorithm, version, cost, salt and hash); -1 when it fails.
  // A NUL inside would hide the rest of the field from libsodium.
  return stored.find('\0') == std::string::npos &&
         crypto_pwhash_argon2id_str_needs_rehash(stored.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                                 crypto_pwhash_MEMLIMIT_INTERACTIVE) >= 0;
}

bool passwordMatches(const std::string& typed, const std::string& stored) {
  return crypto_pwhash_str_verify(stored.c_str(), typed.data(), typed.size()) == 0;
}

void spendOnePasswordCheck(const std::string& typed) {
  [[maybe_unused]] const int ignored =
      crypto_pwhash_str_verify(dummyStoredPassword, typed.data(), typed.size());
}
