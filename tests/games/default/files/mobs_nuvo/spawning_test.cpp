/*
 * Counts the mobs that a spawn rule brings and checks what holds it back. The first two tests go
 * through spawned, which builds a fresh world for each call, lets prepare change it and then
 * waits, so no call sees the mobs or settings of another. The last test skips the helper and
 * watches the game's own creatures appear on generated land.
 */
#include "tests/games/default/files/mobs_nuvo/pasture.h"

namespace loam {
namespace {

/// How many mobs a rule brings in three seconds onto one node of wood at (12, 0, 0).
int spawned(SpawnRule rule, const std::function<void(World&)>& prepare = {}, WorldOptions options = {}) {
  // The helper sets these fields itself, so a caller's values for them are lost. With interval and
  // chance at 1, a missing mob points to the condition under test and not to luck.
  rule.name = "test:imp";
  rule.nodes = {"default:wood"};
  rule.interval = rule.chance = 1;
  options.load = [&](Game& game) {
    game.module<Mobs>().spawn(rule);
    game.module<Mobs>().register_mob("test:imp", {.order = MobOrder::stand});
  };
  World world(options);
  world.join("ann");
  world.set({12, 0, 0}, "default:wood");
  if (prepare) prepare(world);
  world.wait(3);
  return static_cast<int>(world.entities("test:imp").size());
}

TEST(MobSpawning, ARuleNeedsItsTimeHeightLightAndRoom) {
  // The wood lies at y 0, yet a range of exactly 1 fits: the height is that of the cell above the
  // node. The 2 is the cap on active mobs.
  EXPECT_EQ(spawned({.active_object_count = 2, .min_height = 1, .max_height = 1, .day_toggle = true}), 2);
  EXPECT_EQ(spawned({.day_toggle = false}), 0);
  EXPECT_EQ(spawned({.min_height = 2}), 0);
  EXPECT_EQ(spawned({.max_light = 10}), 0);
  EXPECT_EQ(spawned({}, [](World& world) { world.set({12, 2, 0}, "default:glass"); }), 0);
  EXPECT_EQ(spawned({},
                    [](World& world) {
                      world.engine().objects.player("ann").set_pos({4.1, 0.5, 0});
                    }),
            0);
  EXPECT_EQ(
      spawned({}, [](World& world) { world.module<Mobs>().spawn_abm_check = [](auto...) { return true; }; }),
      0);
}

TEST(MobSpawning, SettingsTuneOrStopIt) {
  std::vector<std::string> log;
  const auto with = [&log](std::string key, std::string value) {
    return spawned({},
                   [&log](World& world) {
                     // Protection covers the whole world in these cases, and only
                     // mobs_spawn_protected = false makes it stop the rule.
                     world.engine().protection.is_protected = [](auto...) { return true; };
                     log = world.seen.log;
                   },
                   {.settings = {{key, value}}});
  };
  EXPECT_EQ(with("test:imp", "often,2"), 2);
  EXPECT_THAT(log, Contains("[mobs] Chance setting for test:imp changed to 1 (total: 2)"));
  EXPECT_EQ(with("test:imp", "0"), 0);
  EXPECT_THAT(log, Contains("[mobs] test:imp has spawning disabled"));
  EXPECT_EQ(with("mob_chance_multiplier", "0.5"), 1);
  EXPECT_EQ(with("mob_chance_multiplier", "1e30"), 0);
  EXPECT_EQ(with("max_objects_per_block", "1"), 0);
  EXPECT_EQ(with("mobs_spawn", "false"), 0);
  EXPECT_EQ(with("mobs_spawn_protected", "false"), 0);
}

TEST(MobSpawning, OnGeneratedLandAnimalsAppearByDayAndMonstersByNight) {
  World world({.settings = {{"enable_damage", "false"}}, .generator = "v7"});
  world.join("ann");
  const auto is_about = [&](MobKind kind) {
    return std::ranges::any_of(world.engine().objects.all(), [&](ObjectRef object) {
      const Mob* found = object.entity<Mob>();
      // Light at 0.5, noon, tells whether the sky is open above, whatever the clock says now.
      const bool in_the_open = world.map().light(round_to_node(object.pos()), 0.5) == light_sun;
      // One in a cave would take the only place that its type has.
      if (!in_the_open) object.remove();
      return found && found->type == kind && in_the_open && !contains(object.entity_name(), "small_spider");
    });
  };

  EXPECT_TRUE(world.wait_until([&] { return is_about(MobKind::animal); }, 60));
  EXPECT_FALSE(is_about(MobKind::monster));

  world.engine().clock.set_time_of_day(0.9);
  // Without this, animals left from the day would fail the last check.
  world.engine().objects.clear(Objects::Clearing::full);
  EXPECT_TRUE(world.wait_until([&] { return is_about(MobKind::monster); }, 300));
  EXPECT_FALSE(is_about(MobKind::animal));
}

}  // namespace
}  // namespace loam
