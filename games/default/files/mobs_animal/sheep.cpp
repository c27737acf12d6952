/*
 * Registers one kind of sheep for each dye colour, so the colour is part of the mob's name and not
 * a state of the mob. Shearing and regrowing switch the flag gotten and the look together, while
 * dyeing replaces the sheep with one of another kind. All clicks pass through one handler, which
 * picks the action by the held item.
 */
#include "games/default/files/dye/dye.h"
#include "games/default/files/mobs_animal/animals.h"

namespace loam {
namespace {

constexpr int shears_wear = 650;

std::string sheep_name(std::string_view color) { return cat("mobs_animal:sheep_", color); }

// The flag decides between the woolly and the shaved look, so the two are changed together here
// and nowhere else.
void set_shorn(Mob& sheep, bool shorn) {
  sheep.gotten = shorn;
  sheep.looks.show();
}

// Shared by shearing and dyeing: the sheep must be unshorn, grown and owned by this player.
bool has_wool_for(const Mob& sheep, Player player) {
  return !sheep.gotten && !sheep.breeding.child && sheep.is_owned_by(player);
}

// Throws out one to three wool of the sheep's own colour, then wears the shears and marks the
// sheep shorn.
void shear(Mob& sheep, Player player, std::string_view color) {
  if (!has_wool_for(sheep, player)) return;
  Random& random = sheep.random;
  const ItemStack wool = sheep.types.stack(cat("wool:", color), random.range(1, 3));
  sheep.builtin.spawn_item(sheep.object.pos(), wool)
      .set_velocity(NodePos{random.range(-1, 1), 5, random.range(-1, 1)}.centre());

  // This is a copy of the held stack, so the wear counts only once it is written back.
  ItemStack shears = player.wielded_item();
  shears.add_wear(shears_wear);
  player.set_wielded_item(shears);
  set_shorn(sheep, true);
}

// Needs a tamed sheep with its wool on and a colour found in Dye::dyes, since only those have a
// registered sheep.
void dye(Mob& sheep, Player player, std::string_view color) {
  if (!has_wool_for(sheep, player) || !sheep.tamed ||
      std::ranges::find(Dye::dyes, color, &DyeColor::name) == Dye::dyes.end()) {
    return;
  }
  // The new sheep is added first. If that fails, the old one stays and no dye is spent. Only the
  // taming is carried over to it here.
  Mob* dyed = sheep.mobs.add_mob(sheep.object.pos(), sheep_name(color));
  if (!dyed) return;
  dyed->tame_for(player.name());
  if (!sheep.mobs.is_free_for(player)) sheep.mobs.take_one_wielded(player);
  sheep.object.remove();
}

void tend_sheep(Mob& sheep, Player player, std::string_view color) {
  const std::string held = player.wielded_item().name();
  if (sheep.mobs.feed_tame(sheep, player, {8})) {
    if (is_well_fed(sheep)) set_shorn(sheep, false);
  } else if (held == "mobs:shears") {
    shear(sheep, player, color);
  } else if (contains(held, "dye:")) {
    // The colour is what follows the colon: "dye:red" gives "red". An unknown colour is turned
    // away in dye().
    dye(sheep, player, held.substr(held.find(':') + 1));
  } else {
    sheep.mobs.protect(sheep, player);
  }
}

bool regrow_wool(Mob& sheep, NodePos, const NodeReplacement&) {
  if (graze(sheep)) set_shorn(sheep, false);
  return true;
}

// The box reaches down to -1, so the sheep's position lies a node above its feet. That is why the
// grass is at -1 and the soil at -2, where the cow, whose box starts at -0.01, has 0 and -1. The
// click handler keeps only a view of the colour, so the name must outlive the registration.
MobDef sheep_of(std::string_view color) {
  return {
      .type = MobKind::animal,
      .passive = true,
      .hp_min = 6,
      .hp_max = 10,
      .drops = {{"mobs:meat_raw"}, {"mobs:meat_raw", 2}, {cat("wool:", color)}},
      .mesh = "mobs_sheep.b3d",
      .textures = {{cat("mobs_sheep_", color, ".png")}},
      .gotten_texture = {"mobs_sheep_shaved.png"},
      .gotten_mesh = "mobs_sheep_shaved.b3d",
      .collisionbox = {{-0.4, -1, -0.4}, {0.4, 0.3, 0.4}},
      .makes_footstep_sound = true,
      .animation = {15, {{"stand", {0, 80}}, {"walk", {81, 100}}}},
      .sounds = {.random = "mobs_sheep", .damage = "mobs_sheep_angry"},
      .jump_height = 3,
      .fear_height = 3,
      .stay_near = StayNear{{"farming:straw"}, 10},
      .runaway = true,
      .follow = {"farming:wheat", "default:grass"},
      .replace_rate = 10,
      .replace_what = {{{"group:grass"}, "air", -1}, {{"default:dirt_with_grass"}, "default:dirt", -2}},
      .on_replace = regrow_wool,
      .on_rightclick = [color](Mob& sheep, Player player) { tend_sheep(sheep, player, color); },
  };
}

}  // namespace

void register_sheep(Builtin& builtin, Mobs& mobs) {
  for (const DyeColor& color : Dye::dyes) {
    mobs.register_mob(sheep_name(color.name), sheep_of(color.name));
    // Only the white sheep has an egg.
    if (color.name != "white") builtin.register_alias(sheep_name(color.name), sheep_name("white"));
  }
  // Five colours appear in nature, in two groups that differ in the ground they avoid; the others
  // are not spawned here. Five rules at 100000 weigh together as much as one at 20000, the pig's
  // figure.
  for (std::string_view color : {"white", "grey", "dark_grey"}) {
    spawn_by_day(mobs, sheep_name(color), open_ground({"default:dirt_with_dry_grass"}), 7, 100000);
  }
  for (std::string_view color : {"black", "brown"}) {
    spawn_by_day(mobs, sheep_name(color),
                 open_ground({"default:snow", "default:snowblock", "default:dirt_with_snow"}), 7, 100000);
  }
  mobs.register_egg(sheep_name("white"), "White Sheep egg", "wool_white.png");
}

}  // namespace loam
