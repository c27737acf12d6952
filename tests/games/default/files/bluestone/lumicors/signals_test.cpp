/*
 * Checks how a signal travels from a source through conductors to effectors, and how an off signal
 * is held back while another source still feeds the wires. Small circuits come first, with their
 * outcomes spelled out. Two random tests follow, each against a simpler second reckoning:
 * PlainWalk repeats single walks in a twin world, and reached_by_sources works out from node names
 * which places have power. Both stop at the first difference.
 */
#include <deque>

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
  // A change and an activate wait for the lamp, third in line after two wires, hence 1/3 for each.
  const auto third = testing::Field(&CircuitAction::priority, 1.0 / 3);
  EXPECT_THAT(world.lumicor().queue.actions(), ElementsAre(third, third));
  world.pass();
  EXPECT_EQ(world.node_name({3, 1, 0}), lit_lamp);
}

TEST(CircuitSignals, TheNearerEffectorActsFirstAndOnlyTheLastInputTurnsItOff) {
  // Declared before the world, because the probe's handlers hold a reference to it for as long as
  // the world lives.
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

  // Seen from the source at 0, the probe at -2 comes after one wire and the one at 4 after three,
  // so -2 is told first.
  EXPECT_THAT(after([&] {
                world.build({0, 1, 0}, power_block);
              }),
              ElementsAre("-2 change on", "-2 turn on", "4 change on", "4 turn on"));
  EXPECT_THAT(after([&] { world.build({5, 1, 0}, power_block); }), ElementsAre("4 change on", "4 turn on"));
  // The probe at 4 still has its source at 5, so it hears the change but is not turned off.
  EXPECT_THAT(after([&] {
                world.set({0, 1, 0}, "air");
              }),
              ElementsAre("-2 change off", "-2 turn off", "4 change off"));
  EXPECT_THAT(after([&] { world.set({5, 1, 0}, "air"); }), ElementsAre("4 change off", "4 turn off"));
  // Put in and taken out before a pass can run, the source leaves nothing to hear.
  EXPECT_THAT(after([&] {
                world.build({0, 1, 0}, power_block);
                world.set({0, 1, 0}, "air");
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

  world.set({0, 1, 0}, "air");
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
  // Makes the lamp come from the saved map, so a switch made in blocks that were loaded on the way
  // must have been stored.
  world.restart();

  EXPECT_EQ(world.node_name({201, 1, 0}), lit_lamp);
}

/// Registers a crossing whose two groups, along x and along z, carry signals apart.
WorldOptions with_crossing() {
  return {.load = [](Game& game) {
    // The index of a state adds 1 for the x group and 2 for the z group, so x alone is index 1, z
    // alone 2 and both 3.
    const Conductor crossing{
        .rules = CircuitRules::grouped({{{1, 0, 0}, {-1, 0, 0}}, {{0, 0, 1}, {0, 0, -1}}}),
        .states = {"test:none", "test:x", "test:z", "test:both"}};
    for (const std::string& name : crossing.states) {
      game.builtin.register_node(name, {.extensions = {CircuitRole{.conductor = crossing}}});
    }
  }};
}

TEST(CircuitSignals, TheGroupsOfAConductorCarryTheirOwnSignals) {
  CircuitWorld world(with_crossing());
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
  world.set({-1, 1, 0}, "air");
  EXPECT_EQ(shown(), std::tuple("test:z", false, true));
}

/// A walk done the plain way: one first-in first-out list, the depth counted as entries are taken, and the
/// switches kept aside until the walk is known not to meet a source.
class PlainWalk {
 public:
  explicit PlainWalk(CircuitWorld& world) : world_(world), lumicor_(world.lumicor()) {}

  // Walks from start, whose source lies at start_link from it, and returns false as soon as an off
  // walk meets another lit source. Nothing has been queued or swapped by then, so a failed walk
  // needs no undoing. Otherwise it signals the effectors found, writes the switched nodes to the
  // map and returns true.
  bool run(NodePos start, NodePos start_link, SignalState state) {
    struct Reached {
      NodePos pos;
      Node node;
      NodePos link;
      int depth;
    };
    const CircuitRoles& roles = lumicor_.roles;
    const bool on = state == SignalState::on;
    switched_.clear();
    std::vector<Reached> effectors;
    std::deque<std::pair<NodePos, NodePos>> frontier{{start, start_link}};
    // Depth is not distance: two neighbours reached from the first wire get 2 and 3.
    for (int depth = 1; !frontier.empty(); ++depth, frontier.pop_front()) {
      const auto [pos, link] = frontier.front();
      const Node here = node(pos);
      // A conductor already switched shows its new state through node, so it fails this test when
      // reached again, and rings of wire come to an end.
      if (on ? roles.is_conductor_off(here, link) : roles.is_conductor_on(here, link)) {
        const CircuitRules rules = roles.conductor_get_rules(here);
        // Only the group the signal came in by: entering the crossing along x does not lead out
        // along z.
        for (NodePos rule : rules.rule2meta(link)) {
          const Node there = node(pos + rule);
          // Only a receptor that aims at this node holds it on; a lit lever facing elsewhere does
          // not.
          if (!on && roles.is_receptor_on(there) && points_back(roles.get_any_outputrules(there), rule)) {
            return false;
          }
          for (NodePos back : roles.get_any_inputrules(there)) {
            if (back == -rule) frontier.push_back({pos + rule, back});
          }
        }
        switched_[pos] = on ? roles.get_conductor_on(here, link) : roles.get_conductor_off(here, link);
      } else if (roles.is_effector(here)) {
        effectors.push_back({pos, here, link, depth});
      }
    }
    // Left until the walk is over, because only then is it certain that no source was met and that
    // the wires around each effector have their final state.
    for (const auto& [pos, here, link, depth] : effectors) {
      lumicor_.changesignal(pos, here, link, state, depth);
      if (on && roles.is_effector_off(here)) lumicor_.activate(pos, here, link, depth);
      // Another input may still feed the effector; then it hears the change but stays on.
      if (!on && roles.is_effector_on(here) && !is_powered(pos)) lumicor_.deactivate(pos, here, link, depth);
    }
    for (const auto& [pos, switched] : switched_) world_.map().swap(pos, switched);
    return true;
  }

 private:
  static bool points_back(const CircuitRules& rules, NodePos rule) {
    return std::find(rules.begin(), rules.end(), -rule) != rules.end();
  }
  // Shows the world as the walk would leave it, with switches that are not yet in the map;
  // unloaded blocks are loaded.
  Node node(NodePos pos) {
    const auto switched = switched_.find(pos);
    return switched != switched_.end() ? switched->second : world_.map().get_loading(pos);
  }
  bool is_powered(NodePos pos) {
    for (NodePos input : lumicor_.roles.get_any_inputrules(node(pos))) {
      const Node there = node(pos + input);
      if (!points_back(lumicor_.roles.get_any_outputrules(there), input)) continue;
      if (lumicor_.roles.is_receptor_on(there) || lumicor_.roles.is_conductor_on(there, -input)) return true;
    }
    return false;
  }

  CircuitWorld& world_;
  Lumicor& lumicor_;
  std::map<NodePos, Node> switched_;
};

// Draws the kind by shares of 100: 40 air, 35 wire, 5 power block, 6 lamp, 3 stone, 3 lever, 3
// delayer and 5 crossing.
std::pair<std::string, int> random_circuit_node(Random& random) {
  const int choice = random.range(1, 100), param2 = random.range(0, 3);
  const auto either = [&](std::string_view off, std::string_view on) {
    return std::pair{std::string(random.range(0, 1) ? on : off), param2};
  };
  if (choice <= 40) return {"air", 0};
  if (choice <= 75) {
    std::string arms, climbs;
    for (int side = 0; side < 4; ++side) {
      // A climb needs an arm on the same side: 0 gives neither, 1 the arm, 2 both. Reaches of 0,
      // 1, 2, 0 make the name wire_01100010.
      const int reach = random.range(0, 2);
      arms += reach > 0 ? '1' : '0';
      climbs += reach > 1 ? '1' : '0';
    }
    return either(cat("lumicors:wire_", arms, climbs, "_off"), cat("lumicors:wire_", arms, climbs, "_on"));
  }
  if (choice <= 80) return {power_block, 0};
  if (choice <= 86) return either(lamp, lit_lamp);
  if (choice <= 89) return {"default:stone", 0};
  if (choice <= 92) return either(lever, "lumicors_walllever:wall_lever_on");
  if (choice <= 95) return either("lumicors_delayer:delayer_off_1", "lumicors_delayer:delayer_on_2");
  return {random.pick(std::array{"test:none", "test:x", "test:z", "test:both"}), 0};
}

TEST(CircuitSignals, InAnyNetworkAWalkSwitchesAndSignalsWhatThePlainWayDoes) {
  // Nodes are set at random, each in either state, so that the walks also meet networks that never settled.
  const Box box{{-3, 1, -3}, {3, 3, 3}};
  int aborted = 0;
  for (int round = 0; round < 8; ++round) {
    CircuitWorld world(with_crossing()), plain_world(with_crossing());
    // One generator fills both worlds with the same nodes, so a later difference can only come
    // from the walks.
    Random& random = world.engine().random;
    for (NodePos pos : box) {
      const auto [name, param2] = random_circuit_node(random);
      world.set(pos, name, param2);
      plain_world.set(pos, name, param2);
    }
    PlainWalk plain(plain_world);
    CircuitSignals& signals = world.lumicor();
    for (int walk = 0; walk < 150; ++walk) {
      const NodePos pos{random.range(-3, 3), random.range(1, 3), random.range(-3, 3)};
      const NodePos link = rule_presets::default_().flattenrules()[random.range(0, 11)];
      const SignalState state = random.range(0, 1) ? SignalState::on : SignalState::off;
      bool is_done = true;
      if (state == SignalState::on) {
        signals.turnon(pos, link);
      } else {
        // An off walk may meet a source halfway, so its work goes into a transaction that is
        // committed or taken back whole.
        signals.transaction.vm_begin();
        is_done = signals.turnoff(pos, link);
        is_done ? signals.transaction.vm_commit() : signals.transaction.vm_abort();
        aborted += !is_done;
      }

      const std::string walked = cat("walk ", walk, " of round ", round, " from ", pos, " by ", link);
      ASSERT_EQ(is_done, plain.run(pos, link, state)) << walked;
      // No pass runs during a round, so the queues still hold what earlier walks left, and order,
      // priorities and replacements are compared as well.
      ASSERT_EQ(signals.queue.actions(), plain_world.lumicor().queue.actions()) << walked;
      for (NodePos at : box)
        ASSERT_EQ(world.node_name(at), plain_world.node_name(at)) << walked << " at " << at;
    }
  }
  // Makes sure that the random networks did lead to walks that were taken back.
  EXPECT_GT(aborted, 20);
}

/// Found from the names of the nodes alone: wires pass power on to the twelve places around them.
std::set<NodePos> reached_by_sources(CircuitWorld& world, const Box& box) {
  std::set<NodePos> reached;
  const CircuitRules around = rule_presets::default_();
  const std::function<void(NodePos, const CircuitRules&)> spread = [&](NodePos from,
                                                                       const CircuitRules& rules) {
    for (NodePos rule : rules) {
      // A lever's rules include a place two nodes away, such as (0,0,-2), from which a wire takes
      // no input.
      if (std::find(around.begin(), around.end(), rule) == around.end()) continue;
      // False for a place seen before, which ends the recursion in a ring of wires.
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
    // One draw decides: up to 60 a lever is thrown, any other node is cleared, and an empty place
    // gets a node up to 48, namely 1 power block, 6 levers, 5 lamps and 36 wires in 100.
    const int choice = random.range(1, 100);
    const Node node = world.node(pos);
    if (contains(world.node_name(pos), "lever") && choice <= 60) {
      world.map().def_at(pos).on_punch({pos, node});
    } else if (!node.is_air()) {
      world.set(pos, "air");
    } else if (choice <= 48) {
      world.build(pos,
                  choice <= 1    ? power_block
                  : choice <= 7  ? lever
                  : choice <= 12 ? lamp
                                 : wire,
                  choice % 4);
    }
    // Wires and lamps switch in different passes, so they agree with the sources only once the
    // queue is empty.
    world.settle();

    const std::set<NodePos> reached = reached_by_sources(world, box);
    for (NodePos at : box) {
      const std::string name = world.node_name(at);
      if (!contains(name, "wire") && !contains(name, "lightstone")) continue;
      ASSERT_EQ(world.is_on(at), reached.contains(at)) << name << " at " << at << " after change " << change;
      ++(world.is_on(at) ? seen_on : seen_off);
    }
  }
  // Asks for more than 1000 sightings of each state, so that circuits stuck on or off could not
  // pass.
  EXPECT_GT(std::min(seen_on, seen_off), 1000);
}

}  // namespace
}  // namespace loam
