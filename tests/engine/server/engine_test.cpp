/*
 * Checks how an engine starts, saves, fails and places its players. Several tests change the
 * world, let a save happen or fail, restart and compare what came back, so the order of change,
 * wait and restart is what they measure. Saves come with game time, which is why the waits are
 * given in seconds. One test opens bare engines one after another on a shared database instead,
 * and the gtest header included here lets another expect a failure that the test world itself
 * reports.
 */
#include <gtest/gtest-spi.h>

#include "tests/engine/server/playground.h"

namespace loam {
namespace {

/// Runs an engine without a game on a database of its own.
struct BareWorld {
  // Each engine works on the same database, so a later one finds what an earlier one stored. It
  // refers to members of this struct and must not outlive it.
  Engine open(std::uint64_t seed, std::vector<std::pair<std::string, std::string>> settings) {
    return Engine({.world_directory = scratch.directory(), .seed = seed, .settings = std::move(settings)},
                  *database, scratch.seen, [](LogLevel, std::string_view) {});
  }

  World scratch{{.with_modules = false}};
  std::unique_ptr<Database> database = Database::in_memory();
};

struct Flaky : Entity {
  explicit Flaky(const bool& fails) : fails(fails) {}
  std::string snapshot() const override { return fails ? throw Error("disk full") : ""; }
  // This is a reference, so a test can switch the failure on and off while the entity lives. The
  // flag has to outlive the world.
  const bool& fails;
};

TEST(Engine, SeedAndGeneratorAreFixedWhenTheWorldIsCreated) {
  // The top bit is set, so the value does not fit a signed 64-bit number and must still come back
  // unchanged.
  constexpr std::uint64_t seed = 0xfedcba9876543211;
  BareWorld world;
  // Both refused starts use seed 1 and must store nothing, since the first start that succeeds
  // fixes the seed.
  EXPECT_THROW(world.open(1, {{"mg_name", "v9"}}), Error);
  EXPECT_THROW(world.open(1, {{"dedicated_server_step", "0"}}), Error);
  world.open(seed, {{"mg_name", "v6"}});

  // The stored seed and generator win over the different ones asked for here.
  const Engine engine = world.open(2, {{"mg_name", "void"}});

  EXPECT_EQ(engine.mapgen.seed(), seed);
  EXPECT_EQ(engine.settings.get("mg_name"), "v6");
}

// On disk the save is written beside the steps that follow it, and holds the world as it was at its own step.
TEST(Engine, AFailingHandlerStopsTheServerAtItsLastSave) {
  for (const bool on_disk : {false, true}) {
    SCOPED_TRACE(on_disk ? "on disk" : "in memory");
    WorldOptions options = playground([](Builtin& builtin) {
      builtin.register_craftitem("test:bomb",
                                 {.on_use = [](const Use&) -> NewWielded { throw Error("boom"); }});
    });
    options.on_disk = on_disk;
    World world(options);
    const auto ann = world.join("ann");
    ann.hold("test:bomb");
    world.engine().storage.set("test", "key", "saved");
    world.set({3, 1, 0}, "test:block");
    // The save falls at 5 seconds. What is set after it is lost in the failure, so the clock reads
    // 5 after the restart and not 6.
    world.wait(5);
    const std::int64_t wall_time = world.engine().clock.wall_time();
    world.engine().storage.set("test", "key", "lost");
    world.set({3, 1, 0}, "air");
    world.wait(1);

    EXPECT_EQ(refusal(ann.client().click({})), "The module \"test\" failed: boom");
    EXPECT_TRUE(world.engine().should_stop());
    // The world reports the handler's error as a test failure of its own. The macro demands
    // exactly one such failure containing this text and keeps it from failing the test.
    EXPECT_NONFATAL_FAILURE(world.restart(), "boom");

    EXPECT_EQ(world.engine().storage.get("test", "key"), "saved");
    EXPECT_EQ(world.node_name({3, 1, 0}), "test:block");
    EXPECT_NEAR(world.engine().clock.game_time(), 5, 1e-6);
    EXPECT_EQ(world.engine().clock.wall_time(), wall_time);
    EXPECT_EQ(world.join("ann").count("test:bomb"), 1);
  }
}

TEST(Engine, AHandlerThatFailsAfterANestedCallbackIsBlamedOnItsOwnModule) {
  World world(playground([](Builtin& builtin) {
    builtin.register_craftitem("test:bomb", {.on_use = [&builtin](const Use& use) -> NewWielded {
                                 // The built-in layer's placement hooks run in between.
                                 builtin.item_place_node({builtin.engine.types.stack("test:block"), use.user,
                                                          PointedThing::at_node({1, 0, 0}, {1, 1, 0})});
                                 // By now other callbacks have run and returned. The error must
                                 // still name the module whose handler throws, and the block
                                 // placed before it stays.
                                 throw Error("boom");
                               }});
  }));
  const auto ann = world.join("ann");
  ann.hold("test:bomb");

  EXPECT_EQ(refusal(ann.client().click({})), "The module \"test\" failed: boom");
  EXPECT_EQ(world.node_name({1, 1, 0}), "test:block");
  EXPECT_THAT(world.seen.warnings, Contains("The module \"test\" failed: boom"));
}

TEST(Engine, AFailedSaveIsReportedAndLosesNothing) {
  // Declared before the world, the flag is destroyed after it, as the entity refers to it to the
  // end.
  bool fails = false;
  World world(playground([&](Builtin& builtin) { builtin.register_entity<Flaky>("test:flaky", {}, fails); }));
  world.join("ann").hold("test:apple");
  world.engine().objects.add_entity({1, 1, 1}, "test:flaky");
  world.engine().storage.set("test", "key", "kept");

  fails = true;
  world.wait(10);
  // Ten seconds hold two attempts to save, and each gives its own warning.
  EXPECT_THAT(world.seen.warnings, ElementsAre(HasSubstr("disk full"), HasSubstr("disk full")));
  fails = false;
  world.restart();

  EXPECT_EQ(world.engine().storage.get("test", "key"), "kept");
  EXPECT_EQ(world.join("ann").count("test:apple"), 1);
}

TEST(Engine, PlayersSpawnBesideWhatStandsAtTheSpawnOrAtTheStaticPoint) {
  World world(playground());
  const auto ann = world.join("ann");
  // The blocks fill the spawn and the nodes around it to a height of 6. A height of 0.5 after the
  // respawn shows that she was put beside them and not on top.
  world.fill({{-1, 1, -1}, {1, 6, 1}}, "test:block");
  EXPECT_EQ(refusal(ann.client().respawn()), "you are alive");

  ann.set_hp(0);
  ASSERT_TRUE(ann.client().respawn());
  EXPECT_EQ(ann.hp(), player_max_hp);
  EXPECT_EQ(ann.pos().y, 0.5);
  EXPECT_EQ(world.node_name(round_to_node(ann.pos())), "air");

  // A static point is taken exactly as given, and the land around it is active at once, without a
  // step in between.
  world.engine().settings.set("static_spawnpoint", "900,5,0");
  ann.set_hp(0);
  ASSERT_TRUE(ann.client().respawn());
  EXPECT_EQ(ann.pos(), (Vec3{900, 5, 0}));
  EXPECT_TRUE(world.map().is_active(BlockPos::of({900, 5, 0})));
}

TEST(Engine, ANewPlayerStandsOnGeneratedGround) {
  for (const char* generator : {"v6", "v7"}) {
    World world({.settings = {{"active_block_range", "1"}}, .generator = generator});
    const auto ann = world.join("ann");
    const Vec3 spawn = ann.pos();
    world.wait(0.5);
    // At a gravity of 9.81 a free fall covers about 1.2 nodes in half a second, so less than 1
    // means that there was ground below.
    EXPECT_LT(distance(ann.pos(), spawn), 1) << generator;
    EXPECT_FALSE(world.map().def_at(round_to_node(ann.eye_pos())).walkable) << generator;
  }
}

TEST(Engine, EachPlayerHasTheirOwnBarsBeforeTheGameHearsOfTheJoin) {
  World world(playground([](Builtin& builtin) {
    HudBars& hud = builtin.engine.hud;
    hud.register_("mana", {.number = 3});
    builtin.register_on_joinplayer([&hud](Player player) {
      // The handler can change the bar only if ann already has it when the join is announced.
      // Bob's 3 shows that the change did not reach the shared definition.
      if (player.name() == "ann") hud.change_item(player, "mana", {.number = 7});
    });
  }));
  EXPECT_EQ(world.join("ann").hud_elements().back().second.number, 7);
  EXPECT_EQ(world.join("bob").hud_elements().back().second.number, 3);
}

TEST(Engine, AnAreaIsSampledUpToItsFarCorner) {
  Protection protection;
  protection.is_protected = [](NodePos pos, std::string_view) { return pos == NodePos{4, 5, 0}; };
  // On y the interval of 4 gives 0 and 4. The protected node lies at 5, so it is found only
  // because the far edge is sampled too. Below, the area ends at 4, and an interval of 0 must
  // still come to an end.
  EXPECT_TRUE(protection.is_area_protected({{0, 0, 0}, {9, 5, 0}}, "ann", 4));
  EXPECT_FALSE(protection.is_area_protected({{0, 0, 0}, {9, 4, 0}}, "ann", 0));
}

}  // namespace
}  // namespace loam
