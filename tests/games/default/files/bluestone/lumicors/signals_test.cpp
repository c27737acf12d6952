#include "tests/games/default/files/bluestone/circuit_world.h"

namespace loam {
namespace {

using namespace circuit_parts;

/// Registers "test:probe", an effector that writes down what it is told.
WorldOptions with_probe(std::vector<std::string>& heard) {
  return {.load = [&heard](Game& game) {
    const auto note = [&heard](const char* what) {
      return [&heard, what](const Signal& signal) {
        heard.push_back(cat(signal.pos.x, " ", what, " ", state_word(signal.state)));
      };
    };
    const Effector effector{rule_presets::flat(), note("turn"), note("turn"), note("change")};
    game.builtin.register_node("test:probe", {.extensions = {CircuitRole{.effector = effector}}});
  }};
}

TEST(CircuitSignals, WiresSwitchInOnePassAndEffectorsInTheNext) {
  CircuitWorld world;
  world.lay_wire({{1, 1, 0}, {2, 1, 0}});
  world.build({3, 1, 0}, lamp);
  world.pass();
  world.build({0, 1, 0}, power_block);

  world.pass();
  EXPECT_TRUE(world.is_on({2, 1, 0}));
  EXPECT_EQ(world.node_name({3, 1, 0}), lamp);
  const auto third = testing::Field(&CircuitAction::priority, 1.0 / 3);
  EXPECT_THAT(world.lumicor().queue.actions(), ElementsAre(third, third));
  world.pass();
  EXPECT_EQ(world.node_name({3, 1, 0}), lit_lamp);
}

TEST(CircuitSignals, TheNearerEffectorActsFirstAndOnlyTheLastInputTurnsItOff) {
  std::vector<std::string> heard;
  CircuitWorld world(with_probe(heard));
  world.lay_wire({{1, 1, 0}, {3, 1, 0}});
  world.build({-1, 1, 0}, wire);
  world.build({4, 1, 0}, "test:probe");
  world.build({-2, 1, 0}, "test:probe");
  const auto after = [&](const std::function<void()>& change) {
    world.settle();
    heard.clear();
    change();
    world.settle();
    return heard;
  };

  EXPECT_THAT(after([&] {
                world.build({0, 1, 0}, power_block);
              }),
              ElementsAre("-2 change on", "-2 turn on", "4 change on", "4 turn on"));
  EXPECT_THAT(after([&] { world.build({5, 1, 0}, power_block); }), ElementsAre("4 change on", "4 turn on"));
  EXPECT_THAT(after([&] {
                world.demolish({0, 1, 0});
              }),
              ElementsAre("-2 change off", "-2 turn off", "4 change off"));
  EXPECT_THAT(after([&] { world.demolish({5, 1, 0}); }), ElementsAre("4 change off", "4 turn off"));
  EXPECT_THAT(after([&] {
                world.build({0, 1, 0}, power_block);
                world.demolish({0, 1, 0});
              }),
              IsEmpty());
}

TEST(CircuitSignals, ASectionStaysOnUntilItsLastSourceGoes) {
  CircuitWorld world;
  world.lay_wire({{1, 1, 0}, {5, 1, 0}});
  world.build({0, 1, 0}, power_block);
  world.build({6, 1, 0}, power_block);
  world.settle();
  world.build({2, 1, 1}, lamp);
  world.settle();

  world.demolish({0, 1, 0});
  world.lumicor().queue.run_pass(0);
  // The walk met the other source and was taken back: only the word to the first wire is left.
  const CircuitAction left = world.lumicor().queue.actions().at(0);
  EXPECT_EQ(std::tuple(left.func, left.pos, left.params.link, left.params.state, left.priority),
            std::tuple("change", NodePos{1, 1, 0}, NodePos{-1, 0, 0}, SignalState::off, 0.5));
  EXPECT_THAT(world.lumicor().queue.actions(), SizeIs(1));
  world.settle();
  EXPECT_TRUE(world.is_on({1, 1, 0}));
  EXPECT_TRUE(world.is_on({2, 1, 1}));

  EXPECT_THAT(world.lumicor().on_blastnode({6, 1, 0}), ElementsAre(world.stack(power_block)));
  world.settle();
  EXPECT_FALSE(world.is_on({1, 1, 0}));
  EXPECT_FALSE(world.is_on({2, 1, 1}));
}

TEST(CircuitSignals, RunThroughBlocksThatAreNotLoaded) {
  CircuitWorld world;
  world.lay_wire({{1, 1, 0}, {200, 1, 0}});
  world.build({201, 1, 0}, lamp);
  world.settle();
  world.restart();
  world.build({0, 1, 0}, power_block);
  ASSERT_FALSE(world.map().is_loaded({150, 1, 0}));

  world.settle();
  world.restart();

  EXPECT_EQ(world.node_name({201, 1, 0}), lit_lamp);
}

TEST(CircuitSignals, TheGroupsOfAConductorCarryTheirOwnSignals) {
  CircuitWorld world({.load = [](Game& game) {
    const Conductor crossing{
        .rules = CircuitRules::grouped({{{1, 0, 0}, {-1, 0, 0}}, {{0, 0, 1}, {0, 0, -1}}}),
        .states = {"test:none", "test:x", "test:z", "test:both"}};
    for (const std::string& name : crossing.states) {
      game.builtin.register_node(name, {.extensions = {CircuitRole{.conductor = crossing}}});
    }
  }});
  world.build({0, 1, 0}, "test:none");
  world.build({1, 1, 0}, lamp);
  world.build({0, 1, 1}, lamp);
  const auto shown = [&] {
    world.settle();
    return std::tuple{world.node_name({0, 1, 0}), world.is_on({1, 1, 0}), world.is_on({0, 1, 1})};
  };

  world.build({-1, 1, 0}, power_block);
  EXPECT_EQ(shown(), std::tuple("test:x", true, false));
  world.build({0, 1, -1}, power_block);
  EXPECT_EQ(shown(), std::tuple("test:both", true, true));
  world.demolish({-1, 1, 0});
  EXPECT_EQ(shown(), std::tuple("test:z", false, true));
}

/// Found from the names of the nodes alone: wires pass power on to the twelve places around them.
std::set<NodePos> reached_by_sources(CircuitWorld& world, const Box& box) {
  std::set<NodePos> reached;
  const CircuitRules around = rule_presets::default_();
  const std::function<void(NodePos, const CircuitRules&)> spread = [&](NodePos from,
                                                                       const CircuitRules& rules) {
    for (NodePos rule : rules) {
      if (std::find(around.begin(), around.end(), rule) == around.end()) continue;
      const bool is_new = reached.insert(from + rule).second;
      if (is_new && world.node_name(from + rule).starts_with("lumicors:wire")) spread(from + rule, around);
    }
  };
  for (NodePos pos : box) {
    if (world.node_name(pos) == power_block) spread(pos, around);
    if (world.node_name(pos).ends_with("lever_on"))
      spread(pos, rule_presets::buttonlike_get(world.node(pos)));
  }
  return reached;
}

TEST(CircuitSignals, InRandomCircuitsAWireIsOnExactlyWhenASourceReachesIt) {
  // The box lies across the corner of four blocks.
  const Box box{{-3, 1, -3}, {3, 3, 3}};
  CircuitWorld world;
  Random& random = world.engine().random;
  int seen_on = 0, seen_off = 0;
  for (int change = 0; change < 800; ++change) {
    const NodePos pos{random.range(-3, 3), random.range(1, 3), random.range(-3, 3)};
    const int choice = random.range(1, 100);
    const Node node = world.node(pos);
    if (contains(world.node_name(pos), "lever") && choice <= 60) {
      world.map().def_at(pos).on_punch({pos, node});
    } else if (!node.is_air()) {
      world.demolish(pos);
    } else if (choice <= 48) {
      world.build(pos,
                  choice <= 1    ? power_block
                  : choice <= 7  ? lever
                  : choice <= 12 ? lamp
                                 : wire,
                  choice % 4);
    }
    world.settle();

    const std::set<NodePos> reached = reached_by_sources(world, box);
    for (NodePos at : box) {
      const std::string name = world.node_name(at);
      if (!contains(name, "wire") && !contains(name, "lightstone")) continue;
      ASSERT_EQ(world.is_on(at), reached.contains(at)) << name << " at " << at << " after change " << change;
      ++(world.is_on(at) ? seen_on : seen_off);
    }
  }
  EXPECT_GT(std::min(seen_on, seen_off), 1000);
}

}  // namespace
}  // namespace loam
