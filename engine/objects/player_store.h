#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/items/item_types.h"
#include "engine/objects/player.h"
#include "engine/storage/bytes.h"
#include "engine/storage/database.h"

namespace loam {

/// What lasts of a player from one visit to the next.
struct StoredPlayer {
  Vec3 pos;
  double yaw = 0, look_vertical = 0;
  int hp = player_max_hp, breath = player_max_breath;
  int wield_index = 0;
  InventoryLists lists;
  Fields attributes;
};

class PlayerStore : public Saveable {
 public:
  PlayerStore(const ItemTypes& types, const Database& database) : types_(types), database_(database) {}

  bool has(std::string_view name) const { return bytes_of(name).has_value(); }
  /// Throws `Error` when the player is damaged.
  std::optional<StoredPlayer> load(std::string_view name) const;
  /// Both take effect at once, and reach the database with the next save.
  void put(std::string_view name, const StoredPlayer& player);
  void erase(std::string_view name);

  void write_changes(Database::Transaction& transaction) override;
  void changes_saved() override;

 private:
  std::optional<std::string> bytes_of(std::string_view name) const;
  /// What the database holds, read back only for a player who was not in the last save.
  std::optional<std::string> stored_bytes_of(std::string_view name) const;

  const ItemTypes& types_;
  const Database& database_;
  // Every player about is stored again at each save.
  Compressor compressor_;
  /// Nothing for a player who is to be erased.
  std::map<std::string, std::optional<std::string>, std::less<>> unsaved_;
  /// The players of the last save, as it stored them, so that a save need not read them back to compare.
  /// Only those about at that save are kept.
  std::map<std::string, std::string, std::less<>> written_;
};

}  // namespace loam
