/*
 * Holds the texts that modules set in memory, laid over the database's rows: reads look there
 * first, a save writes them out, and changes_saved() drops them.
 */
#include "engine/server/module_storage.h"

#include "engine/core/text.h"

namespace loam {
namespace {

std::string row_name(std::string_view module, std::string_view key) { return cat(module, ':', key); }

}  // namespace

std::optional<std::string> ModuleStorage::get(std::string_view module, std::string_view key) const {
  const std::string name = row_name(module, key);
  // A text set since the last save wins over the older row.
  if (const auto found = unsaved_.find(name); found != unsaved_.end()) return found->second;
  return database_.read(NameTable::modules, name);
}

void ModuleStorage::set(std::string_view module, std::string_view key, std::string_view text) {
  unsaved_[row_name(module, key)] = text;
}

void ModuleStorage::write_changes(Database::Transaction& transaction) {
  for (const auto& [name, text] : unsaved_) transaction.write(NameTable::modules, name, text);
}

}  // namespace loam
