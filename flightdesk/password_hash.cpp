#include "flightdesk/password_hash.h"

#include <sodium.h>

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace {

// Reads "<key><digits>" at the front of `text` and moves past it.
bool takeField(std::string_view& text, std::string_view key, std::uint32_t& value) {
  if (text.substr(0, key.size()) != key) return false;
  text.remove_prefix(key.size());
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{}) return false;
  text.remove_prefix(static_cast<std::size_t>(stop - text.data()));
  return true;
}

std::string base64(const unsigned char* bytes, std::size_t size) {
  const int variant = sodium_base64_VARIANT_ORIGINAL_NO_PADDING;
  std::string text(sodium_base64_ENCODED_LEN(size, variant), '\0');
  sodium_bin2base64(text.data(), text.size(), bytes, size, variant);
  text.resize(text.size() - 1);  // the terminating NUL
  return text;
}

static_assert(LowestAcceptedCost.memoryKiB * 1024 == crypto_pwhash_MEMLIMIT_MIN);
static_assert(LowestAcceptedCost.passes == crypto_pwhash_OPSLIMIT_MIN);
static_assert(HighestAcceptedCost.memoryKiB * 1024ull == crypto_pwhash_MEMLIMIT_SENSITIVE);
static_assert(HighestAcceptedCost.passes == crypto_pwhash_OPSLIMIT_SENSITIVE);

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

std::optional<PasswordCost> storedPasswordCost(const std::string& stored) {
  if (!isValidStoredPassword(stored)) return std::nullopt;
  // libsodium has decoded it: "$argon2id$v=19$m=M,t=T,p=1$salt$hash".
  std::string_view text = stored;
  PasswordCost cost;
  std::uint32_t version = 0;
  if (!takeField(text, "$argon2id$v=", version) || !takeField(text, "$m=", cost.memoryKiB) ||
      !takeField(text, ",t=", cost.passes))
    return std::nullopt;
  return cost;
}

bool isAcceptedCost(PasswordCost cost) {
  return cost.memoryKiB >= LowestAcceptedCost.memoryKiB && cost.memoryKiB <= HighestAcceptedCost.memoryKiB &&
         cost.passes >= LowestAcceptedCost.passes && cost.passes <= HighestAcceptedCost.passes;
}

PasswordCheck checkPassword(const std::string& typed, const std::string& stored) {
  // The verification fails alike for a wrong password and for the memory it could not get
  // (with the same errno), so the memory is asked for first, in one block as Argon2 takes
  // it. volatile: the block must really be asked for, not optimised away.
  if (const std::optional<PasswordCost> cost = storedPasswordCost(stored)) {
    void* volatile block = std::malloc(std::size_t{cost->memoryKiB} * 1024);
    if (block == nullptr) return PasswordCheck::outOfMemory;
    std::free(block);
  }
  return crypto_pwhash_str_verify(stored.c_str(), typed.data(), typed.size()) == 0 ? PasswordCheck::matches
                                                                                   : PasswordCheck::differs;
}

std::string unmatchableStoredPassword(PasswordCost cost) {
  unsigned char salt[crypto_pwhash_SALTBYTES];
  unsigned char hash[32];
  randombytes_buf(salt, sizeof salt);
  randombytes_buf(hash, sizeof hash);
  return "$argon2id$v=19$m=" + std::to_string(cost.memoryKiB) + ",t=" + std::to_string(cost.passes) +
         ",p=1$" + base64(salt, sizeof salt) + "$" + base64(hash, sizeof hash);
}
