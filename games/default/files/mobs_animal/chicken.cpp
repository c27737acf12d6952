/*
 * Registers the chicken and the two ways its eggs come into play. A grown chicken drops egg items
 * from its step handler, and the impact handler set on Mobs may turn a thrown egg into a chick.
 */
#include "games/default/files/mobs_animal/animals.h"

namespace loam {
namespace {

constexpr double laying_interval = 10;
constexpr int laying_chance = 100;
constexpr int hatching_chance = 8;

/// The places of the chicken's counters.
enum Counter : std::size_t { egg_timer_counter };

// Time adds up in the mob's own counter, and each full interval gives one draw. With 10 seconds
// and one chance in 100, a grown chicken lays about once in 1000 seconds.
bool lay_eggs(Mob& chicken, double dtime) {
  // The counter is found by its place, so the Counter enum must keep the order of the names in
  // .counters.
  double& egg_timer = chicken.counter(egg_timer_counter);
  egg_timer += dtime;
  if (!has_reached(egg_timer, laying_interval)) return true;
  egg_timer = 0;

  // The timer was reset before this test, so a chick saves up no draws for when it is grown.
  if (!chicken.breeding.child && chicken.random.one_in(laying_chance)) {
    const Vec3 pos = chicken.object.pos();
    chicken.builtin.spawn_item(pos, "mobs:chicken_egg");
    chicken.engine.effects.play_sound("default_place_node_hard", {.pos = pos, .max_hear_distance = 5});
  }
  return true;
}

// The hit is dealt whether or not anything hatches. A chick then needs a one in 8 draw and a node
// above the impact that is not walkable, and it is born to the thrower's name.
void break_egg(const Mobs& mobs, Random& random, const Impact& impact) {
  impact.strike(1);
  const Vec3 pos = impact.pos.raised(1);
  if (!random.one_in(hatching_chance) || mobs.node_ok(pos).walkable) return;
  if (Mob* chick = mobs.add_mob(pos, "mobs_animal:chicken")) chick->breeding.be_born(impact.thrower.name());
}

}  // namespace

void register_chicken(Builtin& builtin, Mobs& mobs) {
  mobs.register_mob("mobs_animal:chicken",
                    {
                        .type = MobKind::animal,
                        .passive = true,
                        .hp_min = 3,
                        .hp_max = 6,
                        .drops = {{"mobs:chicken_raw"}},
                        .fall_damage = 0,
                        .fall_speed = -8,
                        .mesh = "mobs_chicken.b3d",
                        .textures = {{"mobs_chicken.png"}},
                        .collisionbox = {{-0.35, -0.01, -0.35}, {0.35, 0.75, 0.35}},
                        .makes_footstep_sound = true,
                        .animation = {.clips = {{"stand", {0, 20}}, {"walk", {20, 40}}, {"run", {60, 80}}}},
                        .sounds = {.random = "mobs_chicken"},
                        .run_velocity = 3,
                        .fear_height = 5,
                        .runaway = true,
                        .follow = {"farming:seed_wheat"},
                        .counters = {"egg_timer"},
                        .do_custom = lay_eggs,
                        .on_rightclick = feed_or_protect(8),
                    });
  spawn_by_day(mobs, "mobs_animal:chicken", open_ground({"default:dirt_with_dry_grass"}), 5, 20000);
  mobs.register_egg("mobs_animal:chicken", "Chicken egg", "mobs_chicken_egg_inv.png");
  // The handler keeps references to builtin and mobs, so both must live as long as it can be
  // called.
  mobs.egg_impact = [&](const Impact& impact) { break_egg(mobs, builtin.engine.random, impact); };
}

}  // namespace loam
