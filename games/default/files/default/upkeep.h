#pragma once

#include "games/default/files/default/default.h"

namespace loam {

/// Nothing grows in less light than this.
inline constexpr int growing_light = 13;

/// An `after_dig_node` for columns: digs the node above too, when it is of the same type, and so on upwards.
std::function<void(const Dig&)> dig_up(Builtin& builtin);

/// What the land does by itself: lava cools, columns grow, grass spreads and dies, cobblestone grows moss.
class Upkeep : Services {
 public:
  Upkeep(Builtin& builtin, Default& default_);

 private:
  void register_lava_cooling(Default& default_);
  void register_column_growth(Default& default_);
  void register_grass();
  void register_moss();

  void cool_lava(NodePos pos, Node lava);
  bool grow_cactus(NodePos pos, Node cactus);
  bool grow_papyrus(NodePos pos, Node cane);
  bool grow_column(NodePos foot, ContentId plant);
  void spread_grass(NodePos pos, Node dirt);
  std::optional<ContentId> cover_for(NodePos dirt) const;
  void smother_grass(NodePos pos);
  void grow_moss(NodePos pos, Node cobble);
  bool is_lit(NodePos pos) const { return map.light(pos).value_or(0) >= growing_light; }

  const NodeSet& water_ = types.node_set({"group:water"});
  const NodeSet& sand_ = types.node_set({"group:sand"});
  const NodeSet& cane_soil_ = types.node_set({"default:dirt", "default:dirt_with_grass"});
  const NodeSet& spreading_dirt_ = types.node_set({"group:spreading_dirt_type"});
  const NodeSet& grass_ = types.node_set({"group:grass"});
  const NodeSet& dry_grass_ = types.node_set({"group:dry_grass"});
  const ContentId lava_source_ = types.id("default:lava_source"), obsidian_ = types.id("default:obsidian"),
                  stone_ = types.id("default:stone");
  const ContentId dirt_ = types.id("default:dirt"), snow_ = types.id("default:snow"),
                  snowy_dirt_ = types.id("default:dirt_with_snow"),
                  grassy_dirt_ = types.id("default:dirt_with_grass"),
                  dry_grassy_dirt_ = types.id("default:dirt_with_dry_grass");
  /// Each bare form of cobble with its mossy form.
  const std::vector<std::pair<ContentId, ContentId>> moss_forms_;
};

}  // namespace loam
