/*
 * Turns the worn pieces into armor groups, movement factors and a texture, and wears them down
 * when the player is hurt. `recompute` gathers the pieces from the shared inventory into an
 * `Outfit` and stores its stats in `def`, where `absorb` finds the chance to shrug off a hit. When
 * a piece breaks, `update_armor` calls `set_player_armor`, so the lost protection takes effect at
 * once.
 */
#include "games/default/files/armorix/armorix.h"

namespace loam {
namespace {

constexpr double ARMOR_LEVEL_MULTIPLIER = 1;
constexpr double ARMOR_HEAL_MULTIPLIER = 1;
constexpr double full_set_bonus = 1.1;

/// The pieces that count: the first for each element.
struct Outfit {
  void put_on(const ItemStack& piece) {
    for (std::size_t element = 0; element < covered.size(); ++element) {
      const std::string group = cat("armor_", Armor::elements[element]);
      // A second piece for a covered element adds nothing. An item listed in the groups of two
      // elements counts once for each.
      if (covered[element] || !piece.def().groups.lists(group)) continue;
      covered[element] = true;

      stats.level += piece.group(group);
      stats.state += piece.wear();
      stats.count += 1;
      stats.heal += piece.group("armor_heal");
      stats.physics.jump += piece.group("physics_jump");
      stats.physics.speed += piece.group("physics_speed");
      stats.physics.gravity += piece.group("physics_gravity");
      layers.push_back(cat(replace_all(piece.name(), ":", "_"), ".png"));
      // The material is what follows the last colon or underscore: "armorix:helmet_steel" gives
      // "steel".
      materials.insert(piece.name().substr(piece.name().find_last_of(":_") + 1));
    }
  }

  // There is one layer for each covered element, so this asks for all of them in a single
  // material.
  bool is_full_set() const { return layers.size() == covered.size() && materials.size() == 1; }

  ArmorStats stats;
  std::array<bool, Armor::elements.size()> covered{};
  std::vector<std::string> layers;
  std::set<std::string> materials;
};

// A steel helmet alone has level 10, which gives "fleshy" 90 and "level" 0. A full diamond set has
// 95 * 1.1 = 104.5, which gives "fleshy" 1 and "level" 5.
Groups armor_groups_for(double level) {
  if (level == 0) return {{"fleshy", 100}};
  // Never below 1: the best armor lets almost nothing through, but no blow heals.
  return {{"fleshy", std::max(1, round_half_up(100 - level))}, {"level", static_cast<int>(level / 20)}};
}

}  // namespace

void Armor::recompute(Player player) {
  if (!player) return;
  const std::optional<Inventory> slots = get_armor_inventory(player);
  if (!slots) return log.error("Failed to read player inventory");

  Outfit outfit;
  for (const ItemStack& piece : slots->list("armor")) {
    if (piece.count() == 1) outfit.put_on(piece);
  }
  // `stats` refers to the entry in `def`, so the scaling below changes what is stored, and the bar
  // and `absorb` see it too.
  ArmorStats& stats = def[player.name()] = outfit.stats;
  if (outfit.is_full_set()) stats.level *= full_set_bonus;
  stats.level *= ARMOR_LEVEL_MULTIPLIER;
  stats.heal *= ARMOR_HEAL_MULTIPLIER;

  player.set_armor_groups(armor_groups_for(stats.level));
  player.set_movement_factors(stats.physics);
  textures[player.name()].armor = outfit.layers.empty() ? "blank.png" : join(outfit.layers, "^");
  update_player_visuals(player);
}

HpChange Armor::absorb(Player player, int change) {
  // Healing passes through unchanged and wears nothing.
  if (!player || change >= 0) return {change};

  // The roll comes before the wear, since a piece that breaks in `update_armor` lowers `heal` for
  // the hits after this one. The pieces wear even when the hit is shrugged off.
  const bool shrugged_off = def[player.name()].heal > random.range(1, 100);
  update_armor(player);
  return {shrugged_off ? 0 : change};
}

void Armor::update_armor(Player player) {
  if (!player || player.hp() == 0) return;
  const std::optional<Inventory> slots = get_armor_inventory(player);
  if (!slots) return log.error("Failed to read detached inventory");

  int state = 0, count = 0;
  for (int slot = 0; slot < slots->size("armor"); ++slot) {
    ItemStack piece = slots->stack("armor", slot);
    if (piece.empty()) continue;

    // Looked up while the piece is whole: `add_wear` can empty the stack, and the message below
    // still needs the description.
    const ItemDef& type = piece.def();
    piece.add_wear(type.group("armor_use"));
    // Put back before `set_player_armor` can run, because that reads the slots again and must not
    // find the broken piece.
    slots->set_stack("armor", slot, piece);
    state += piece.wear();
    ++count;
    if (piece.empty()) {
      engine.chat_send_player(player.name(), cat("Your ", type.description, " got destroyed!"));
      set_player_armor(player);
    }
  }
  save_armor_inventory(player);
  def[player.name()].state = state;
  def[player.name()].count = count;
}

}  // namespace loam
