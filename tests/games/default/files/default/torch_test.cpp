#include "tests/world.h"

namespace loam {
namespace {

constexpr NodePos block{0, 2, 2};

TEST(Torch, HangsAsThePointedFaceAsksAndFallsAsTheOneItem) {
  World world;
  auto ann = world.join("ann");
  world.set(block, "default:stone");
  ann.hold("default:torch 5");

  for (const auto& [face, name, wall_facing] : {std::tuple{NodePos{0, 1, 0}, "default:torch", 1},
                                                {{0, -1, 0}, "default:torch_ceiling", 0},
                                                {{0, 0, -1}, "default:torch_wall", 4}}) {
    ann.rightclick(block, face);
    EXPECT_EQ(world.node_name(block + face), name);
    EXPECT_EQ(world.node(block + face).param2, wall_facing);
  }
  EXPECT_EQ(ann.wielded_item(), world.stack("default:torch 2"));

  world.engine().dig_node(block, ann);
  EXPECT_EQ(world.dropped("default:torch"), 3);
}

TEST(Torch, WaterWashesItAwayWithAHiss) {
  World world;
  world.join("ann");
  world.set({8, 1, 8}, "default:torch", 1);
  world.set({9, 1, 8}, "default:water_source");

  ASSERT_TRUE(world.wait_until([&] { return world.node_name({8, 1, 8}) == "default:water_flowing"; }, 5));
  EXPECT_EQ(world.dropped("default:torch"), 1);
  EXPECT_THAT(world.seen.sound_names(), Contains("default_cool_lava"));
}

}  // namespace
}  // namespace loam
