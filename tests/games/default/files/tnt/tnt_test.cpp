/*
 * Lights TNT in several ways, or calls the module's explode directly, and then examines nodes,
 * drops, velocities and health. A lit block stops being a node and becomes an entity that burns
 * for about eight seconds, so the tests look for the node, the entity and the explosion sound in
 * turn.
 */
#include "games/default/files/tnt/tnt.h"

#include "tests/world.h"

namespace loam {
namespace {

constexpr NodePos ahead{0, 1, 3};
constexpr NodePos centre{8, 8, 8};

std::ptrdiff_t explosions(const World& world) {
  const auto names = world.seen.sound_names();
  return std::count(names.begin(), names.end(), "tnt_explode");
}

TEST(Tnt, APunchSetsOffAChain) {
  World world;
  auto ann = world.join("ann");
  world.fill({{-16, 0, -16}, {15, 0, 15}}, "default:bedrock");
  world.set(ahead, "tnt:tnt");
  world.set(ahead + NodePos{1, 0, 0}, "tnt:tnt");
  ann.click(ahead);
  ann.set_pos({-2, 0.5, 3});

  // 7.9 seconds and then at most 0.3 more pin the fuse to about eight.
  world.wait(7.9);
  EXPECT_EQ(explosions(world), 0);
  ASSERT_TRUE(world.wait_until([&] { return explosions(world) == 1; }, 0.3));
  EXPECT_EQ(ann.hp(), player_max_hp - 1);
  // The first block is gone, and this is its neighbour, lit by the blast and thrown along x.
  ASSERT_THAT(world.entities("tnt:tnt"), SizeIs(1));
  EXPECT_EQ(world.entities("tnt:tnt")[0].velocity(), (Vec3{5.75, 1, 0.75}));

  // A wall across the path of the flying block, which would otherwise travel on through its whole
  // fuse.
  world.fill({{6, 1, 0}, {6, 2, 15}}, "default:bedrock");
  world.wait(8.2);
  EXPECT_EQ(explosions(world), 2);
  EXPECT_THAT(world.entities("tnt:tnt"), IsEmpty());
}

TEST(Tnt, ASparkAFlameOrASignalLightsIt) {
  const std::function<void(World&, TestPlayer&)> lighters[] = {
      [](World&, TestPlayer& ann) {
        ann.hold("fire:flint_and_steel");
        ann.click(ahead);
      },
      [](World&, TestPlayer& ann) {
        ann.hold("bucket:bucket_empty");
        ann.click(ahead);
      },
      [](World& world, TestPlayer&) { world.set(ahead.above(), "fire:basic_flame"); },
      [](World&, TestPlayer& ann) {
        ann.place("bluestone_torch:torch", ahead + NodePos{0, 0, -1});
      },
  };
  for (const auto& light : lighters) {
    World world;
    auto ann = world.join("ann");
    world.set(ahead, "tnt:tnt");
    light(world, ann);
    // Six seconds leave a flame time to act, yet are shorter than the fuse, so a lit block cannot
    // have exploded before it is seen.
    EXPECT_TRUE(world.wait_until([&] { return world.entities("tnt:tnt").size() == 1; }, 6))
        << &light - lighters;
    EXPECT_EQ(world.node_name(ahead), "air");
  }
}

TEST(Tnt, APermanentFlameLeavesItBe) {
  World world;
  world.join("ann");
  world.set(ahead, "tnt:tnt");
  world.set(ahead.above(), "fire:permanent_flame");

  // Longer than the fuse, so a block lit at the start would have gone off by now.
  world.wait(8.5);

  EXPECT_EQ(world.node_name(ahead), "tnt:tnt");
  EXPECT_THAT(world.entities("tnt:tnt"), IsEmpty());
}

TEST(Tnt, TheBlastSparesObsidianAndProtectedLandButNoChestsContents) {
  World world;
  world.join("ann");
  const Box rock = Box::around(centre, 4);
  world.fill(rock, "default:stone");
  world.set(centre.above(), "default:obsidian");
  world.set(centre.below(), "default:chest");
  world.inventory(centre.below()).add("main", "default:diamond");
  world.engine().protection.is_protected = [](NodePos pos, std::string_view name) {
    return name == "tnt" && pos == centre.above(2);
  };

  world.module<Tnt>().explode(centre);

  // 179 nodes have their centres within 3.5 of the blast. The obsidian and the protected node
  // stay, while the chest is destroyed along with its diamond.
  EXPECT_EQ(world.count(rock, "air"), 179 - 2);
  EXPECT_EQ(world.dropped("default:diamond"), 0);
  // Accepts 1 to 21, far fewer than the 176 stones removed: most of the rock is simply lost.
  EXPECT_NEAR(world.dropped("default:cobble"), 11, 10);
}

TEST(Tnt, UnderWaterItPushesButBreaksNothing) {
  World world;
  world.join("ann");
  const Box rock = Box::around(centre, 4);
  world.fill(rock, "default:stone");
  world.set(centre, "default:water_source");
  const ObjectRef item = world.builtin().spawn_item(centre.above().centre(), "default:stick");
  const ObjectRef lit = world.module<Tnt>().spawn_tnt(centre.below());
  // Stops any motion from spawning, so the speed read below comes from the blast alone.
  item.set_velocity({});

  world.module<Tnt>().explode(centre);

  EXPECT_EQ(world.count(rock, "air"), 0);
  EXPECT_EQ(item.velocity(), (Vec3{0.75, 2.5, 0.75}));
  EXPECT_EQ(lit.velocity(), (Vec3{1.5, 6, 1.5}));
}

TEST(Tnt, DefusingGivesTheBlockBackEvenToFullHands) {
  for (const bool full : {false, true}) {
    World world;
    auto ann = world.join("ann");
    // One stick in each slot is enough, as TNT cannot stack with it. The block then has to drop on
    // the ground.
    if (full)
      ann.inventory().set_list("main",
                               std::vector(ann.inventory().size("main"), world.stack("default:stick")));

    ann.click(world.module<Tnt>().spawn_tnt(ahead));

    EXPECT_THAT(world.entities("tnt:tnt"), IsEmpty());
    EXPECT_EQ(ann.count("tnt:tnt"), full ? 0 : 1);
    EXPECT_EQ(world.dropped("tnt:tnt"), full ? 1 : 0);
  }
}

}  // namespace
}  // namespace loam
