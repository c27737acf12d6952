// Farming: hoes till the ground into farmland, water keeps it wet, and seeds grow on it stage by stage.
// Wheat is the one crop, and gives flour, bread and straw.
#pragma once

#include "builtin/game/services.h"
#include "games/default/files/creative/creative.h"

namespace loam {

class Default;

/// The ratings of the group "soil".
inline constexpr int natural_soil = 1, dry_farmland = 2, wet_farmland = 3;

/// An extension of ground that can be farmed: what it falls back to, and the farmland made from it.
struct SoilRule {
  std::string base, dry, wet;
};

struct HoeDef {
  std::string description = "Hoe";
  std::string inventory_image = "unknown_item.png";
  /// 2 or more.
  int max_uses = 30;
  Groups groups;
  std::vector<std::vector<std::string>> recipe;
  /// Of the blade in the standard recipe, which applies unless `recipe` is given.
  std::string material;
};

struct PlantDef {
  /// These two are the seed's.
  std::string description = "Seed";
  std::string inventory_image = "unknown_item.png";
  /// How many stages it grows through. Without any, nothing is registered.
  int steps = 0;
  int minlight = 1, maxlight = 14;
  /// The seed germinates on a node of one of these groups.
  std::vector<std::string> fertility;
  /// Of the harvest.
  Groups groups = {{"flammable", 2}};
  /// Of the stages.
  ParamType2 paramtype2 = ParamType2::none;
  std::optional<int> place_param2;
};

/// An extension of seeds and stages.
struct PlantGrowth {
  /// Empty for a ripe plant.
  std::string next_plant;
  int minlight = 0, maxlight = 0;
  /// Only a seed has it.
  std::optional<std::vector<std::string>> fertility;
};

struct PlantNames {
  std::string seed, harvest;
};

class Farming : Services {
 public:
  Farming(Builtin& builtin, const Default&, const Creative& creative);

  /// In any module's namespace.
  void register_hoe(std::string_view name, const HoeDef& hoe);
  /// Tills the pointed node. Gives nothing when it could not.
  NewWielded hoe_on_use(Use use, int uses);

  /// For "module:plant": the seed "module:seed_plant", the harvest and the stages "module:plant_1" and up.
  std::optional<PlantNames> register_plant(std::string_view name, const PlantDef& plant);
  /// Lays the named node on top of the pointed farmland.
  NewWielded place_seed(Use use, std::string_view seed);
  /// One stage at most, however long the timer has been due.
  void grow_plant(NodePos pos);

  /// By the name without its module.
  ByName<PlantDef> registered_plants;

 private:
  void register_soil();
  void register_hoes();
  void register_wheat();
  NodeDef seed_def(const PlantNames& names, const PlantDef& plant);
  NodeDef stage_def(const PlantNames& names, const PlantDef& plant, int stage);

  void update_farmland(NodePos pos, Node node);
  bool can_grow(NodePos pos, const PlantGrowth& growth) const;
  void start_growth_wait(NodePos pos);
  void start_retry_wait(NodePos pos);
  /// Records the violation, at the pointed node or in front of it.
  bool refuse_if_protected(const Use& use) const;

  const Creative& creative_;
  const NodeSet& water_ = types.node_set({"group:water"});
};

}  // namespace loam
