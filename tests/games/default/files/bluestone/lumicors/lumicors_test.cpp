/*
 * Checks which actions are queued when a node is placed, dug, pushed or destroyed. All but the
 * last test settle the world, make one change and read the queue before a pass runs, so the list
 * shows what that change announced and in what order. The last test lets the passes run and looks
 * at the wires and the lamp instead.
 */
#include "engine/items/facing.h"
#include "games/default/files/bluestone/lumicors_mvps/lumicors_mvps.h"
#include "games/default/files/tnt/tnt.h"
#include "tests/games/default/files/bluestone/circuit_world.h"

namespace loam {
namespace {

using namespace circuit_parts;

const std::string probe = "test:probe";

/// Registers `probe`, an effector with the four level neighbours as inputs.
WorldOptions with_probe() {
  return {.load = [](Game& game) {
    const auto ignore = [](const Signal&) {};
    const Effector effector{rule_presets::flat(), ignore, ignore, ignore};
    game.builtin.register_node(probe, {.extensions = {CircuitRole{.effector = effector}}});
  }};
}

/// The pending actions, each as its function, link and state.
std::vector<std::string> pending(CircuitWorld& world) {
  std::vector<std::string> shown;
  for (const CircuitAction& action : world.lumicor().queue.actions()) {
    shown.push_back(cat(action.func, " ", action.params.link, " ", state_word(action.params.state)));
  }
  return shown;
}

/// The pending actions, each as its function and position.
std::vector<std::string> pending_at(CircuitWorld& world) {
  std::vector<std::string> shown;
  for (const CircuitAction& action : world.lumicor().queue.actions())
    shown.push_back(cat(action.func, " ", action.pos));
  return shown;
}

TEST(CircuitServices, APlacedEffectorHearsOfEachInputAndActsOnThePoweredOnes) {
  // Links point from the probe to its neighbour, so the power block at (1,1,0) is link (1,0,0).
  // Each input gets a change; with power, only the lit link is followed by an activate, and
  // without it all four are followed by a deactivate.
  const struct {
    bool powered;
    std::vector<std::string> queued;
  } cases[] = {
      {true,
       {"change (1,0,0) on", "change (-1,0,0) off", "change (0,0,1) off", "change (0,0,-1) off",
        "activate (1,0,0) on"}},
      {false,
       {"change (1,0,0) off", "change (-1,0,0) off", "change (0,0,1) off", "change (0,0,-1) off",
        "deactivate (1,0,0) off", "deactivate (-1,0,0) off", "deactivate (0,0,1) off",
        "deactivate (0,0,-1) off"}},
  };
  for (const auto& [powered, queued] : cases) {
    CircuitWorld world(with_probe());
    if (powered) world.build({1, 1, 0}, power_block);
    world.settle();

    world.build({0, 1, 0}, probe);

    EXPECT_EQ(pending(world), queued) << powered;
    // Equal priorities leave the order of queuing to decide, so the changes run before the turning
    // on or off.
    EXPECT_THAT(world.lumicor().queue.actions(), Each(testing::Field(&CircuitAction::priority, 1)));
  }
}

TEST(CircuitServices, ADigAnnouncesWhatGoesOffBeforeTheWiresReshape) {
  // The wire at x = 3 has a wire only on its -x side, so it sends that way, level and one down.
  const CircuitRules line_end{{-1, 0, 0}, {-1, -1, 0}};
  // Each of these digs queues the reshape; receptor_off goes ahead of it only where a lit wire or
  // a power block went.
  const std::vector<std::string> reshape_only{"autoconnect_hook_wire (0,0,0) off"};
  const std::vector<std::string> turn_off_first{"receptor_off (0,0,0) off",
                                                "autoconnect_hook_wire (0,0,0) off"};
  const struct {
    bool powered;
    NodePos dug;
    std::vector<std::string> queued;
    std::optional<CircuitRules> rules;
  } cases[] = {
      {true, {3, 1, 0}, turn_off_first, line_end},
      {true, {0, 1, 0}, turn_off_first, rule_presets::default_()},
      {true, {4, 1, 0}, reshape_only, std::nullopt},
      {false, {3, 1, 0}, reshape_only, std::nullopt},
  };
  for (const auto& [powered, dug, queued, rules] : cases) {
    CircuitWorld world;
    if (powered) world.build({0, 1, 0}, power_block);
    world.lay_wire({{1, 1, 0}, {3, 1, 0}});
    world.build({4, 1, 0}, "default:stone");
    world.settle();

    world.engine().dig_node(dug);

    EXPECT_EQ(pending(world), queued) << dug;
    EXPECT_EQ(world.lumicor().queue.actions().front().params.rules, rules) << dug;
  }
}

TEST(CircuitServices, ADugNodeIsAnnouncedAmongTheDigCallbacks) {
  CircuitWorld world;
  world.build({0, 1, 0}, lamp);
  world.build({1, 1, 0}, "bluestone_torch:torch_wall", dir_to_wallmounted(Vec3{-1, 0, 0}));
  world.settle();

  world.engine().dig_node({0, 1, 0});

  // The torch drops in the falling check, which comes before the circuits.
  EXPECT_THAT(pending_at(world), ElementsAre("receptor_off (1,1,0)", "autoconnect_hook_wire (1,1,0)",
                                             "autoconnect_hook_wire (0,1,0)"));
}

TEST(CircuitServices, AMovedStackIsAnnouncedInItsOrderOnceAllOfItIsLifted) {
  CircuitWorld world;
  world.set({1, 1, 0}, "default:stone");
  world.build({2, 1, 0}, power_block);
  world.settle();

  // The stone goes from x = 1 to 2 and the power block from 2 to 3. Both old places are announced
  // before the new one, and the stone, which gives no power, adds nothing where it arrives.
  ASSERT_TRUE(world.module<Mvps>().mvps_push({1, 1, 0}, {1, 0, 0}, 10));

  EXPECT_THAT(pending_at(world), ElementsAre("autoconnect_hook_wire (1,1,0)", "receptor_off (2,1,0)",
                                             "autoconnect_hook_wire (2,1,0)", "receptor_on (3,1,0)"));
}

TEST(CircuitServices, ATorchThatGoesWithoutADigTakesItsPowerWithIt) {
  constexpr NodePos support{0, 1, 0}, torch{1, 1, 0}, lamp_pos{5, 1, 0};
  const Box wires{{2, 1, 0}, {4, 1, 0}};
  const struct {
    std::string_view removal;
    std::function<void(CircuitWorld&)> remove;
  } cases[] = {
      {"its support is dug", [&](CircuitWorld& world) { world.engine().dig_node(support); }},
      {"water washes it away",
       [&](CircuitWorld& world) {
         world.set(torch.above(), "default:water_source");
         world.wait(2);
       }},
      {"a blast",
       [&](CircuitWorld& world) {
         // Goes off three nodes from the torch, on the far side of its support.
         world.module<Tnt>().explode({-2, 1, 0});
       }},
  };
  for (const auto& [removal, remove] : cases) {
    CircuitWorld world;
    world.set(support, "default:stone");
    world.build(torch, "bluestone_torch:torch_wall", dir_to_wallmounted(Vec3{-1, 0, 0}));
    world.lay_wire(wires);
    world.build(lamp_pos, lamp);
    world.settle();
    // Without this, a circuit that never lit would pass the checks below.
    ASSERT_TRUE(world.is_on(lamp_pos)) << removal;

    remove(world);
    world.settle();

    // Counts torches rather than asking for air, as water may stand there now.
    EXPECT_EQ(world.count(Box{torch, torch}, "bluestone_torch:torch_wall"), 0) << removal;
    // A wire taken by the blast would count as off too, as is_on goes by the name.
    for (NodePos wire : wires) EXPECT_FALSE(world.is_on(wire)) << removal << " at " << wire;
    EXPECT_FALSE(world.is_on(lamp_pos)) << removal;
  }
}

}  // namespace
}  // namespace loam
