/*
 * Places torches by pointing at the faces of a block and then takes their support away, or lets a
 * liquid run into one. The node name and param2 show how a torch hangs, while drops and recorded
 * sounds show how it ended.
 */
#include "tests/world.h"

namespace loam {
namespace {

// At height 2 the block leaves room for a torch between it and the ground.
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
  // Digging the block brings down the three torches placed, and the ceiling and wall variants drop
  // as the plain item too.
  EXPECT_EQ(world.dropped("default:torch"), 3);
}

TEST(Torch, FlowingLiquidWashesItAwayHissingUnlessItIsLava) {
  for (const bool lava : {false, true}) {
    World world;
    world.join("ann");
    const std::string liquid = lava ? "default:lava" : "default:water";
    // The stone holds up the ceiling torch, so that only the liquid can remove it.
    world.set({8, 2, 8}, "default:stone");
    world.set({8, 1, 8}, "default:torch_ceiling", 0);
    world.set({9, 1, 8}, liquid + "_source");

    ASSERT_TRUE(world.wait_until([&] { return world.node_name({8, 1, 8}) == liquid + "_flowing"; }, 5));
    // The gain is compared too, so the same sound played at another loudness is not counted.
    const auto hisses = std::count_if(
        world.seen.sounds.begin(), world.seen.sounds.end(),
        [](const auto& played) { return played.name == "default_cool_lava" && played.sound.gain == 0.1; });
    EXPECT_EQ(hisses, lava ? 0 : 1) << liquid;
    // The torch that lava washes away burns in it.
    if (!lava) EXPECT_EQ(world.dropped("default:torch"), 1);
  }
}

}  // namespace
}  // namespace loam
