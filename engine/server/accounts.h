#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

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

/// Who may join and what they may do, kept in "auth.txt". A change is written at once.
class Accounts {
 public:
  void register_privilege(std::string_view name, std::string_view description);
  Privileges registered_privileges() const;

  const Account* find(std::string_view name) const;
  /// The owner of the world holds every privilege but "creative" and "protection_bypass" without being
  /// granted them.
  Privileges privileges(std::string_view name) const;
  bool has_privilege(std::string_view name, std::string_view privilege) const;
  void set_privileges(std::string_view name, Privileges privileges);

  /// Stores a hash of the password; the empty one clears it. An unknown name gets an account.
  /// False for a name that is not plain.
  bool set_password(std::string_view name, std::string_view password);

  bool reload();
  bool save();
};

}  // namespace loam
