// Glass panes and steel bars. Each is a flat plate while it stands in a line, and a post with arms at a
// junction.
#pragma once

#include "builtin/game/services.h"

namespace loam {

struct PaneDef {
  std::string description;
  Groups groups;
  std::string inventory_image, wield_image;
  std::string texture, edge_texture;
  bool use_texture_alpha = false;
  NodeSounds sounds;
  std::vector<std::vector<std::string>> recipe;
  int recipe_count = 1;
};

class Xpanes : Services {
 public:
  explicit Xpanes(Builtin& builtin);

  /// Registers "xpanes:NAME_flat", which is the item, and the connected "xpanes:NAME".
  void register_pane(std::string_view name, const PaneDef& pane);

 private:
  void register_types();
  void register_old_name(std::string_view old_name, std::string_view pane);
  void update_pane(NodePos pos);
  void update_neighbours(NodePos pos);
  void update_with_neighbours(NodePos pos);

  const std::vector<std::string> connects_to_{"group:pane", "group:stone", "group:glass", "group:wood",
                                              "group:tree"};
  const NodeSet& connecting_ = types.node_set(connects_to_);
  const NodeSet& panes_ = types.node_set({"group:pane"});
};

}  // namespace loam
