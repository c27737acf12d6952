/*
 * Takes up liquids with a click and pours them out with a right-click, then compares the node with
 * the bucket in hand. The cases cover full inventories, liquids that renew themselves, the
 * stricter rules of a server, and protected positions.
 */
#include "tests/world.h"

namespace loam {
namespace {

constexpr NodePos pool{0, 0, 2};

TEST(Bucket, WaterPouredOnLavaMakesObsidian) {
  World world;
  auto ann = world.join("ann");
  world.set(pool, "default:water_source");
  ann.hold("bucket:bucket_empty");
  ann.click(pool);
  EXPECT_EQ(world.node_name(pool), "air");
  EXPECT_EQ(ann.wielded_item().name(), "bucket:bucket_water");

  world.set(pool, "default:lava_source");
  // The water goes out beside the lava and has to flow there, hence the wait for the obsidian.
  ann.rightclick(pool + NodePos{1, 0, 0});
  EXPECT_EQ(ann.wielded_item().name(), "bucket:bucket_empty");
  EXPECT_TRUE(world.wait_until([&] { return world.node_name(pool) == "default:obsidian"; }, 5));
}

TEST(Bucket, OneOfAStackIsFilledAndDroppedWhenThereIsNoRoom) {
  World world;
  auto ann = world.join("ann");
  // Leaves room for one filled bucket. The first scoop goes into the inventory and the second is
  // dropped; three of the five empty buckets remain.
  ann.inventory().set_list("main",
                           std::vector(ann.inventory().size("main") - 1, world.stack("default:stick")));
  ann.hold("bucket:bucket_empty 5");
  for (int scoop = 0; scoop < 2; ++scoop) {
    world.set(pool, "default:lava_source");
    ann.click(pool);
  }
  EXPECT_EQ(ann.count("bucket:bucket_empty"), 3);
  EXPECT_EQ(ann.count("bucket:bucket_lava"), 1);
  EXPECT_EQ(world.dropped("bucket:bucket_lava"), 1);
}

TEST(Bucket, TakesOnlySourcesAndARiverRenewsItself) {
  World world;
  auto ann = world.join("ann");
  // left tells whether the node is still there after the click. River water stays if another river
  // source is near, even diagonally as here, but not beside a plain source. Flowing water stays
  // too, because it cannot be taken, and the bucket remains empty.
  for (const auto& [node, beside, left, held] :
       {std::tuple{"default:river_water_source", "default:river_water_source", true,
                   "bucket:bucket_river_water"},
        {"default:river_water_source", "default:water_source", false, "bucket:bucket_river_water"},
        {"default:water_source", "default:water_source", false, "bucket:bucket_water"},
        {"default:water_flowing", "default:water_source", true, "bucket:bucket_empty"}}) {
    world.set(pool, node);
    world.set(pool + NodePos{1, 0, 1}, beside);
    ann.hold("bucket:bucket_empty");
    ann.click(pool);
    EXPECT_EQ(world.node_name(pool), left ? node : "air");
    EXPECT_EQ(ann.wielded_item().name(), held);
  }
}

TEST(Bucket, OnAServerPouringIsLimitedInHeightAndNeverFree) {
  // Creative mode is on in both rounds. In single player the bucket stays full and y = 9 is
  // allowed; on a server the same pour is refused at 9, accepted at 8, and empties the bucket.
  for (const bool multiplayer : {false, true}) {
    World world({.multiplayer = multiplayer, .settings = {{"creative_mode", "true"}}});
    auto ann = world.join("ann");
    ann.set_pos({0, 8, 0});
    world.fill({{0, 8, 2}, {0, 9, 2}}, "default:stone");
    ann.hold("bucket:bucket_water");

    ann.rightclick({0, 9, 2}, {0, 0, -1});
    EXPECT_EQ(world.node_name({0, 9, 1}), multiplayer ? "air" : "default:water_source");
    // The bucket is still full here in both rounds: the server refused the first pour, and
    // creative mode kept the bucket full in single player.
    ann.rightclick({0, 8, 2}, {0, 0, -1});
    EXPECT_EQ(world.node_name({0, 8, 1}), "default:water_source");
    EXPECT_EQ(ann.wielded_item().name(), multiplayer ? "bucket:bucket_empty" : "bucket:bucket_water");
  }
}

TEST(Bucket, ProtectionStopsTakingAndPouring) {
  World world;
  auto ann = world.join("ann");
  world.set(pool, "default:water_source");
  // Makes each position protected against everyone, Ann included.
  world.engine().protection.is_protected = [](NodePos, std::string_view) { return true; };

  ann.hold("bucket:bucket_empty");
  ann.click(pool);
  ann.hold("bucket:bucket_lava");
  ann.rightclick(pool);

  EXPECT_EQ(world.node_name(pool), "default:water_source");
  EXPECT_EQ(ann.wielded_item().name(), "bucket:bucket_lava");
  // Both messages name the pool itself. Pouring onto a liquid aims at the clicked node, not at the
  // one above it.
  for (const char* deed : {"take default:water_source", "place default:lava_source"}) {
    EXPECT_THAT(world.seen.log,
                Contains(cat("ann tried to ", deed, " at protected position (0,0,2) with a bucket")));
  }
}

}  // namespace
}  // namespace loam
