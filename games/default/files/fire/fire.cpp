/*
 * Registers the flames, what lights them and how they spread. Basic flames are placed by the flint
 * and steel or by the ABM that ignites fuel; construction starts their timer, and each time it
 * runs out they stay only if fuel is still near. A second ABM burns the fuel itself away. A node
 * type can replace lighting or burning through its FireReactions, as the coal block does for
 * lighting. Without `enabled_`, the tool and the ABMs are not registered and new basic flames
 * vanish at once.
 */
#include "games/default/files/fire/fire.h"

namespace loam {
namespace {

constexpr auto basic_flame = "fire:basic_flame", permanent_flame = "fire:permanent_flame";
constexpr Range<int> flame_seconds{30, 60};
constexpr int wear_per_strike = 1000;

}  // namespace

Fire::Fire(Builtin& builtin, const Creative& creative, const Default&)
    : Services(builtin), creative_(creative) {
  // The flames and the coal block's handlers come before the test of `enabled_`, since permanent
  // flames exist even where fire is disabled. The sound does not depend on it either.
  register_flames();
  let_coal_blocks_burn();
  if (engine.settings.flag("flame_sound").value_or(true)) flame_sound.emplace(builtin);
  if (!enabled_) return;
  register_flint_and_steel();
  register_spreading();
}

void Fire::register_flames() {
  NodeDef basic = flame_def(32);
  basic.on_construct = [this](NodePos pos) { kindle(pos); };
  basic.on_timer = [this](NodePos pos, double) { return keep_burning(pos); };
  builtin.register_node(basic_flame, std::move(basic));

  // It gets neither on_construct nor a timer, so it needs no fuel and ignores `enabled_`.
  NodeDef permanent = flame_def(16);
  permanent.description = "Permanent Flame";
  builtin.register_node(permanent_flame, std::move(permanent));
}

NodeDef Fire::flame_def(int frame_size) {
  return {
      .groups = {{"igniter", 2}, {"dig_immediate", 3}, {"not_in_creative_inventory", 1}},
      .inventory_image = "fire_basic_flame.png",
      .drawtype = DrawType::firelike,
      .tiles = {{"fire_basic_flame_animated.png", TileAnimation{frame_size, 1}}},
      .carries_light = true,
      .sunlight_propagates = true,
      .light_source = 13,
      .walkable = false,
      .buildable_to = true,
      .floodable = true,
      .damage_per_second = 4,
      .drop = "",
      .on_flood = [this](NodePos pos, Node, Node liquid) { return extinguish(pos, liquid); },
  };
}

void Fire::kindle(NodePos flame) {
  if (enabled_) {
    map.start_timer(flame, random.range(flame_seconds.min, flame_seconds.max));
  } else {
    map.remove(flame);
  }
}

// Fuel is looked for only when the timer fires, so a flame may linger for a while after its last
// fuel is gone.
bool Fire::keep_burning(NodePos flame) {
  if (enabled_ && map.find_near(flame, 1, flammable_)) return true;
  map.remove(flame);
  return false;
}

bool Fire::extinguish(NodePos flame, Node liquid) {
  // A liquid that is an igniter itself makes no hiss. The answer is false in either case.
  if (types.def(liquid).group("igniter") <= 0) {
    effects.play_sound("fire_extinguish_flame",
                       {.pos = flame.centre(), .gain = 0.15, .max_hear_distance = 16});
  }
  return false;
}

void Fire::let_coal_blocks_burn() {
  // Both handlers keep `this`, so the Fire must outlive the definitions they are stored in.
  const auto light = [this](NodePos block, Player) {
    // The flame goes only into air, so lighting the block never replaces what stands on it.
    if (map.get(block.above()).is_air()) map.set(block.above(), permanent_flame);
  };
  const auto put_out = [this](NodePos block, Node) {
    // Checked by name, so that removing the block takes its flame along but spares any other node
    // above.
    if (map.name_at(block.above()) == permanent_flame) map.remove(block.above());
  };
  builtin.override_item("default:coalblock", [&](NodeDef& def) {
    def.set_extension(FireReactions{.on_ignite = light});
    def.after_destruct = put_out;
  });
}

void Fire::register_flint_and_steel() {
  builtin.register_tool("fire:flint_and_steel", {
                                                    .description = "Flint and Steel",
                                                    .inventory_image = "fire_flint_steel.png",
                                                    .break_sound = "default_tool_breaks",
                                                    .on_use = [this](const Use& use) { return strike(use); },
                                                });
  const std::vector<std::string> row = {"default:flint", "default:steel_ingot"};
  recipes.add_shaped({"fire:flint_and_steel", {row}});
}

// A strike at nothing still sparks at the player and wears the tool. A strike at a protected or
// unregistered node makes the sound but costs no wear.
NewWielded Fire::strike(Use use) {
  const Vec3 spark = use.pointed.is_node() ? use.pointed.above.centre() : use.user.pos();
  effects.play_sound("fire_flint_and_steel", {.pos = spark, .gain = 0.5, .max_hear_distance = 8});
  if (use.pointed.is_node() && !try_to_light(use)) return {};
  if (creative_.is_enabled_for(use.user.name())) return {};
  builtin.wear_out(use.stack, wear_per_strike, spark);
  return use.stack;
}

bool Fire::try_to_light(const Use& use) {
  const NodePos pos = use.pointed.under;
  const NodeDef& def = map.def_at(pos);
  if (!def.registered) return false;
  if (engine.protection.is_protected(pos, use.user.name())) {
    engine.chat_send_player(use.user.name(), "This area is protected");
    return false;
  }

  // A reaction takes the place of the flame, so such a node needs no "flammable" group. The coal
  // block puts up its permanent flame this way.
  if (const auto* reactions = def.extension<FireReactions>(); reactions && reactions->on_ignite) {
    reactions->on_ignite(pos, use.user);
  } else if (def.group("flammable") >= 1 && map.get(use.pointed.above).is_air()) {
    map.set(use.pointed.above, basic_flame);
  }
  // The strike counts even if nothing caught fire, as with a node that does not burn or has no air
  // in front.
  return true;
}

void Fire::register_spreading() {
  builtin.register_abm({
      .label = "Ignite flame",
      .nodenames = {"group:flammable"},
      .neighbors = {"group:igniter"},
      .interval = 7,
      .chance = 12,
      .catch_up = false,
      .action = [this](NodePos pos, Node) { catch_fire(pos); },
  });
  builtin.register_abm({
      .label = "Remove flammable nodes",
      .nodenames = {basic_flame},
      .neighbors = {"group:flammable"},
      .interval = 5,
      .chance = 18,
      .catch_up = false,
      .action = [this](NodePos pos, Node) { burn_neighbour(pos); },
  });
}

void Fire::catch_fire(NodePos fuel) {
  // Fuel with no air within one node cannot catch fire.
  if (const auto air = map.find_near(fuel, 1, air_)) map.set(*air, basic_flame);
}

void Fire::burn_neighbour(NodePos flame) {
  // The ABM hands over only the flame's position, so the fuel has to be found again.
  const std::optional<NodePos> fuel = map.find_near(flame, 1, flammable_);
  if (!fuel) return;
  if (const auto* reactions = map.def_at(*fuel).extension<FireReactions>(); reactions && reactions->on_burn) {
    // The reaction decides what becomes of the node, so removal, smoke and the check for falling
    // are all skipped.
    return reactions->on_burn(*fuel);
  }
  map.remove(*fuel);
  builtin.add_smoke_puff(fuel->centre());
  // Comes after the removal, because what rested on the fuel loses its support only then.
  builtin.check_for_falling(*fuel);
}

}  // namespace loam
