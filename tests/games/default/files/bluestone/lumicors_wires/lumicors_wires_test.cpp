/*
 * Checks how wires pick their shape from their neighbours and how they carry power. A wire's node
 * name holds its links as eight digits and then its state, so the tests read both from the name
 * after building, placing or digging beside it.
 */
#include "tests/games/default/files/bluestone/circuit_world.h"

namespace loam {
namespace {

using namespace circuit_parts;

TEST(Wires, ReachForWhatLinksToThem) {
  const struct {
    NodePos offset;
    // The first four digits stand for +x, +z, -x and -z, the last four for the same sides one node
    // up. A link upwards sets both digits, as in 10001000 for {1, 1, 0}; a link downwards sets the
    // first alone.
    std::string neighbour, code;
  } cases[] = {
      {{1, 0, 0}, wire, "10000000"},  {{1, 1, 0}, wire, "10001000"},
      {{0, -1, 1}, wire, "01000000"}, {{0, 1, -1}, lamp, "00010001"},
      {{-1, 0, 0}, lamp, "00100000"}, {{1, 0, 0}, "default:stone", "00000000"},
      {{1, 0, 1}, wire, "00000000"},  {{0, 0, -1}, lever, "00010000"},
      {{0, 0, 1}, lever, "00000000"},
  };
  CircuitWorld world;
  const NodePos pos{0, 2, 0};
  world.build(pos, wire);
  for (const auto& [offset, neighbour, code] : cases) {
    world.build(pos + offset, neighbour);
    EXPECT_EQ(world.node_name(pos), cat("lumicors:wire_", code, "_off")) << neighbour << " at " << offset;

    world.set(pos + offset, "air");
    world.settle();
    EXPECT_EQ(world.node_name(pos), wire);
  }
}

TEST(Wires, LinkLevelFirstThenDownThenUp) {
  CircuitWorld world;
  const Node wire_everywhere = world.engine().types.node("lumicors:wire_11111111_off");

  EXPECT_THAT(world.lumicor().roles.conductor_get_rules(wire_everywhere).flattenrules(),
              ElementsAre(NodePos{1, 0, 0}, NodePos{0, 0, 1}, NodePos{-1, 0, 0}, NodePos{0, 0, -1},
                          NodePos{1, -1, 0}, NodePos{0, -1, 1}, NodePos{-1, -1, 0}, NodePos{0, -1, -1},
                          NodePos{1, 1, 0}, NodePos{0, 1, 1}, NodePos{-1, 1, 0}, NodePos{0, 1, -1}));
}

TEST(Wires, APlacedWireIsLiveAtOnceAndADugOneCutsTheLine) {
  CircuitWorld world;
  auto ann = world.join("ann");
  ann.place("lumicors:torch", {-1, 1, 2});
  ann.place(wire, {0, 1, 2});
  ann.place(wire, {2, 1, 2});
  world.settle();

  ann.place(wire, {1, 1, 2});
  // Checked without settle(): the wire in the gap must pass the torch's power on at once.
  EXPECT_EQ(world.node_name({2, 1, 2}), "lumicors:wire_00100000_on");

  ann.dig({1, 1, 2});
  world.settle();
  // Still lit by the torch at x = -1, with its link towards +x gone.
  EXPECT_EQ(world.node_name({0, 1, 2}), "lumicors:wire_00100000_on");
  EXPECT_EQ(world.node_name({2, 1, 2}), wire);
  EXPECT_EQ(ann.count(wire) + world.dropped(wire), 1);
}

}  // namespace
}  // namespace loam
