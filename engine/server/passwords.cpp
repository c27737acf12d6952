/*
 * Turns passwords into libsodium hash strings and checks passwords against them; both functions
 * settle the empty password before the library is started.
 */
#include "engine/server/passwords.h"

#include <sodium.h>

#include "engine/core/error.h"

namespace loam {
namespace {

void start_library() {
  // A repeated start returns 1, which is no failure.
  if (sodium_init() < 0) throw Error("The password library could not be started");
}

}  // namespace

std::string hash_password(std::string_view password) {
  if (password.empty()) return {};
  start_library();
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    throw Error("There is not enough memory to hash a password");
  }
  // The string is zero-terminated and carries its own salt and limits, so matching needs nothing
  // else.
  return hash;
}

bool password_matches(const std::string& hash, std::string_view password) {
  if (hash.empty() || password.empty()) return hash.empty() && password.empty();
  start_library();
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace loam
