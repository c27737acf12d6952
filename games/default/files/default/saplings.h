#pragma once

#include "engine/mapgen/structure.h"
#include "games/default/files/creative/creative.h"

namespace loam {

/// A sapling waits on its node timer, and becomes a tree once it has soil and light. While the setting
/// "mg_name" reads "v6", trees that are built by code where it has such (see tree_builder.h); otherwise they
/// come from templates.
class Saplings : Services {
 public:
  Saplings(Builtin& builtin, const Creative& creative);

  /// Places the sapling unless its cell, or the `volume` around it that its tree may fill, is protected.
  NewWielded sapling_on_place(Use use, std::string_view sapling, const Box& volume);
  void start_growing(NodePos pos);
  bool can_grow(NodePos pos) const;
  void grow_sapling(NodePos pos);

  void grow_new_apple_tree(NodePos pos);
  void grow_new_jungle_tree(NodePos pos);
  void grow_new_pine_tree(NodePos pos);
  void grow_new_snowy_pine_tree(NodePos pos);
  void grow_new_acacia_tree(NodePos pos);
  void grow_new_birch_tree(NodePos pos);

 private:
  bool may_plant(const Use& use, NodePos pos, const Box& volume);
  void grow_apple(NodePos pos);
  void grow_jungle(NodePos pos);
  void grow_pine(NodePos pos);
  void place_tree(const Structure& tree, NodePos sapling, int reach, Rotation rotation);
  // The setting rather than the world's generator: an operator may change it, and the land stays as it was
  // made.
  bool builds_by_code() const { return engine.settings.get("mg_name") == "v6"; }

  const Creative& creative_;
  const NodeSet& snowy_ = types.node_set({"group:snowy"});
  const Structure apple_, jungle_, pine_, small_pine_, snowy_pine_, snowy_small_pine_, acacia_, birch_;
};

}  // namespace loam
