#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace loam {

/// Texts that modules keep in the world, saved at the same moment as everything else.
class ModuleStorage {
 public:
  std::optional<std::string> get(std::string_view module, std::string_view key) const;
  void set(std::string_view module, std::string_view key, std::string_view text);
};

}  // namespace loam
