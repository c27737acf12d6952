/*
 * Registers spawn eggs and turns them back into mobs, whether they are placed or thrown. Each name
 * gets two items with the same handlers: a plain egg, which makes a new mob, and a tamed one,
 * whose metadata carries a particular mob. Both ways of use end in `hatch`, which tells by its
 * result whether a mob came out, and the callers decide from that what becomes of the egg.
 * `tamed_egg` goes the other way and writes a living mob into an item.
 */
#include "games/default/files/mobs_nuvo/mobs.h"

namespace loam {
namespace {

constexpr std::string_view tamed_suffix = "_set";
/// The field of a tamed egg's metadata that holds its mob.
constexpr std::string_view mob_field = "";

bool is_tamed_egg(const ItemStack& egg) { return egg.name().ends_with(tamed_suffix); }

// "mobs:cow_set" and "mobs:cow" both give "mobs:cow".
std::string mob_name(const ItemStack& egg) {
  return egg.name().substr(0, egg.name().size() - (is_tamed_egg(egg) ? tamed_suffix.size() : 0));
}

/// A mob that was caught wild bears the mark for removal, and would vanish as it hatches; one written down
/// as dying would vanish too. Its first save sets it standing anyway.
std::string stored_mob(const ItemStack& egg) {
  auto fields = deserialize(egg.meta().get(mob_field));
  // An egg without readable data hatches with no saved state, as a new mob.
  if (!fields) return {};
  fields->set("remove_ok", false);
  fields->set("state", "stand");
  return serialize(*fields);
}

}  // namespace

void Mobs::register_egg(std::string_view name, std::string_view description, std::string_view background,
                        bool egg_shaped) {
  const ItemDef egg{
      .description = std::string(description),
      .groups = {{"spawn_egg", 1}},
      .inventory_image = egg_shaped ? cat("(", background, "^[mask:mobs_egg_overlay.png)") : cat(background),
      .stack_max = 1,
      .on_use = [this](const Use& use) { return throw_spawn_egg(use); },
      .on_place = [this](const Use& use) { return place_egg(use); },
  };
  ItemDef tamed = egg;
  tamed.description += " (Tamed)";
  tamed.groups = {{"spawn_egg", 2}, {"not_in_creative_inventory", 1}};

  builtin.register_craftitem(cat(name, tamed_suffix), tamed);
  builtin.register_craftitem(name, egg);
}

bool Mobs::hatch(const ItemStack& egg, Vec3 pos, Player player) const {
  // Without a player there is no name to test the protection against, so nothing hatches.
  if (!player || engine.protection.is_protected(round_to_node(pos), player.name())) return false;
  Mob* mob = add_mob(pos.raised(1), mob_name(egg), stored_mob(egg));
  // Whoever hatches the egg becomes the owner, even if the saved mob had another.
  if (mob && mob->type != MobKind::monster) mob->tame_for(player.name());
  return mob != nullptr;
}

NewWielded Mobs::place_egg(Use use) const {
  if (!use.pointed.is_node()) return {};
  // Unlike a block, an egg opens a door even for a player who sneaks.
  const NodePos under = use.pointed.under;
  if (const auto& on_rightclick = map.def_at(under).on_rightclick) {
    return on_rightclick({under, map.get(under), use.user, use.stack, use.pointed});
  }
  // The egg is spent only once the mob exists. A tamed egg is spent even by a player who uses
  // items for free, or its one mob could be hatched again and again.
  if (hatch(use.stack, use.pointed.above.centre(), use.user) &&
      (is_tamed_egg(use.stack) || !is_free_for(use.user))) {
    use.stack.take();
  }
  return use.stack;
}

NewWielded Mobs::throw_spawn_egg(const Use& use) {
  const ItemStack egg = use.stack.with_count(1);
  // For a player who throws for free the egg stays in hand, so giving it back after a failure
  // would double it.
  const bool irreplaceable = is_tamed_egg(egg) && !is_free_for(use.user);
  // The callback keeps its own copy of the egg, as the impact comes after this call has returned.
  // Plain eggs too fly under the name of the tamed item.
  return throw_egg(use, cat(mob_name(egg), tamed_suffix), [this, egg, irreplaceable](const Impact& impact) {
    impact.strike(1);
    if (!hatch(egg, impact.pos, impact.thrower) && irreplaceable) builtin.spawn_item(impact.pos, egg);
  });
}

NewWielded Mobs::throw_egg(Use use, std::string_view shown, std::function<void(const Impact&)> on_impact) {
  const ObjectRef flying = builtin.item_throw(shown, use.user, {.on_impact = std::move(on_impact)});
  // Nothing took off, so the egg is not charged for.
  if (!flying) return use.stack;

  if (const std::string& image = types.stack(shown, 1).def().inventory_image; !image.empty()) {
    flying.change_properties([&](ObjectProperties& egg) {
      egg.visual = Visual::sprite;
      egg.visual_size = {0.5, 0.5};
      egg.textures = {image};
    });
  }
  effects.play_sound("throwing_sound", {.pos = use.user.pos(), .gain = 0.7, .max_hear_distance = 10});
  if (!is_free_for(use.user)) use.stack.take();
  return use.stack;
}

ItemStack Mobs::tamed_egg(const Mob& mob) const {
  ItemStack egg = types.stack(cat(mob.mob_type.name, tamed_suffix), 1);
  egg.meta().set(mob_field, mob.snapshot());
  return egg;
}

}  // namespace loam
