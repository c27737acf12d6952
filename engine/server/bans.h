#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/files.h"

namespace loam {

/// The addresses that may not join, each with the name that it was banned under. Kept in "ipban.txt".
class Bans {
 public:
  Bans(const WorldFiles& files, const Log& log);

  /// A change that cannot be written is not made, and gives false.
  bool add(std::string_view address, std::string_view name);
  /// False when there was no such ban.
  bool lift(std::string_view name_or_address);
  /// The name that the address was banned under.
  std::optional<std::string> find(std::string_view address) const;
  /// "address|name" for each matching ban, parted by commas; for all of them when the text is empty.
  std::string describe(std::string_view name_or_address = {}) const;

 private:
  using NamesByAddress = std::map<std::string, std::string, std::less<>>;

  bool store(NamesByAddress bans);

  const WorldFiles& files_;
  const Log& log_;
  NamesByAddress bans_;
};

}  // namespace loam
