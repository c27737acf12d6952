#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace loam {

/// The addresses that may not join, each with the name that it was banned under. Kept in "ipban.txt".
class Bans {
 public:
  void add(std::string_view address, std::string_view name);
  /// False when there was no such ban.
  bool lift(std::string_view name_or_address);
  /// The name that the address was banned under.
  std::optional<std::string> find(std::string_view address) const;
  /// "address|name" for each matching ban, parted by commas; for all of them when the text is empty.
  std::string describe(std::string_view name_or_address = {}) const;
};

}  // namespace loam
