#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/files.h"

namespace loam {

using Privileges = std::set<std::string, std::less<>>;

/// Names parted by commas; blanks around them are dropped.
Privileges parse_privileges(std::string_view text);

/// Letters, digits, "_" and "-", twenty at most.
bool is_plain_name(std::string_view name);

struct Account {
  /// Empty for no password.
  std::string password_hash;
  Privileges privileges;
  std::optional<std::int64_t> last_login;
};

/// Who may join and what they may do, kept in "auth.txt". A change is written at once, and one that cannot be
/// written is not made. While the file is damaged it is left alone, and only the accounts that could be read
/// may join.
class Accounts {
 public:
  Accounts(const WorldFiles& files, const Log& log);

  void register_privilege(std::string_view name, std::string_view description);
  Privileges registered_privileges() const;

  const Account* find(std::string_view name) const;
  /// The owner of the world holds every privilege but "creative" and "protection_bypass" without being
  /// granted them.
  Privileges privileges(std::string_view name) const;
  bool has_privilege(std::string_view name, std::string_view privilege) const;
  /// False for a name that is not plain, and when the file cannot be written.
  bool set_privileges(std::string_view name, Privileges privileges);

  /// Stores a hash of the password; the empty one clears it. An unknown name gets an account.
  /// False for a name that is not plain, and when the file cannot be written.
  bool set_password(std::string_view name, std::string_view password);

  bool reload();
  bool save();

  // The rest is for the server.

  void set_owner(std::string_view name) { owner_ = name; }
  Outcome check_password(std::string_view name, std::string_view password) const;
  /// Notes the time of a login. The first one opens the account, with that password.
  Outcome log_in(std::string_view name, std::string_view password, std::int64_t time);

 private:
  bool change(std::string_view name, const std::function<void(Account&)>& edit);
  bool owner_holds(std::string_view name, std::string_view privilege) const;

  const WorldFiles& files_;
  const Log& log_;
  std::map<std::string, std::string, std::less<>> privilege_descriptions_;
  std::map<std::string, Account, std::less<>> accounts_;
  std::string owner_;
  bool file_damaged_ = false;
};

}  // namespace loam
