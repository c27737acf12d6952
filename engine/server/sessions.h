#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/player.h"

namespace loam {

struct OpenForm {
  /// Empty for the inventory form and for a node's.
  std::string name;
  std::string layout;
  std::optional<NodePos> node;
  bool is_inventory = false;
};

/// What the server remembers of a connection. None of it is saved.
struct Session {
  struct Digging {
    NodePos pos;
    ContentId node;
    int wield_index;
    double start_time, duration;
  };

  std::string address;
  /// As it was last shown.
  std::optional<OpenForm> form;
  std::optional<Digging> digging;
  std::optional<double> last_punch_time;
  /// The crafting grid that the preview was last worked out for, and what came of it.
  std::vector<ItemStack> previewed_grid;
  ItemStack preview;
  /// The player's `inventory_changes` when the preview was last found to be up to date.
  std::optional<std::uint64_t> preview_checked_at;
};

/// Any handler can make a player leave, so look a session up again after running one.
class Sessions {
 public:
  void open(Player player, std::string address) {
    by_id_[player.id()] = {.address = std::move(address)};
    previews_checked_at.reset();
  }
  void close(Player player) {
    by_id_.erase(player.id());
    previews_checked_at.reset();
  }
  /// Null for a player who is not connected.
  Session* find(Player player) {
    const auto found = by_id_.find(player.id());
    return player && found != by_id_.end() ? &found->second : nullptr;
  }

  /// The players' `inventory_changes` all told when every connected player's preview was last found to be
  /// up to date.
  std::optional<std::uint64_t> previews_checked_at;

 private:
  std::map<int, Session> by_id_;
};

}  // namespace loam
