#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/database.h"

namespace loam {

/// Texts that modules keep in the world, saved at the same moment as everything else.
class ModuleStorage : public Saveable {
 public:
  explicit ModuleStorage(const Database& database) : database_(database) {}

  std::optional<std::string> get(std::string_view module, std::string_view key) const;
  void set(std::string_view module, std::string_view key, std::string_view text);

  void write_changes(Database::Transaction& transaction) override;
  void changes_saved() override { unsaved_.clear(); }

 private:
  const Database& database_;
  std::map<std::string, std::string> unsaved_;
};

}  // namespace loam
