/*
 * Runs pistons in a circuit and compares the row in front of them before and after. A power block
 * set behind the piston extends it and its removal retracts it, with settle() after either change
 * so that the checks see the finished move. The row starts at x = 1, the cell the pusher takes up,
 * so a pushed node ends one x further out. The cases look at what may be pushed, what goes along
 * with it (metadata, timers, players, display entities), and how pistons are placed, powered,
 * destroyed and converted.
 */
#include "games/default/files/tnt/tnt.h"
#include "tests/games/default/files/bluestone/circuit_world.h"

namespace loam {
namespace {

using namespace circuit_parts;

const std::string piston = "lumicors_pistons:piston_normal_off";
const std::string extended = "lumicors_pistons:piston_normal_on";
const std::string pusher = "lumicors_pistons:piston_pusher_normal";
const std::string sticky_piston = "lumicors_pistons:piston_sticky_off";
constexpr int pushing_east = 3, pushing_west = 1;

// Positions on the row differ in x alone, so the argument is also the distance from the piston at
// x = 0.
constexpr NodePos at(int x) { return {x, 1, 2}; }

/// A piston at `at(0)` that pushes towards +x.
struct PistonWorld : CircuitWorld {
  explicit PistonWorld(const std::string& kind = piston, WorldOptions options = {})
      : CircuitWorld(std::move(options)) {
    build(at(0), kind, pushing_east);
  }
  // The power block stands on the side away from the pusher, where a piston does take power.
  void power_on() {
    build(at(-1), power_block);
    settle();
  }
  void power_off() {
    set(at(-1), "air");
    settle();
  }
};

TEST(Pistons, PushTenNodesButNotEleven) {
  PistonWorld world;
  world.fill({at(1), at(11)}, "default:wood");
  world.power_on();
  EXPECT_EQ(world.node_name(at(0)), piston);
  EXPECT_THAT(world.seen.sounds, IsEmpty());

  world.power_off();
  // The row is now ten wood nodes and a grass. The tenth wood ends at x = 11, where the grass
  // stood, so the grass gives way and does not count as an eleventh node.
  world.set(at(11), "default:grass");
  world.power_on();
  EXPECT_EQ(world.node_name(at(1)), pusher);
  EXPECT_EQ(world.count({at(2), at(11)}, "default:wood"), 10);

  world.power_off();
  EXPECT_EQ(world.node_name(at(0)), piston);
  EXPECT_EQ(world.node_name(at(1)), "air");
  // One sound of each kind: the refused push and the power_off() after it made none.
  EXPECT_THAT(world.seen.sound_names(), ElementsAre("piston_extend", "piston_retract"));
}

TEST(Pistons, SomeNodesBlockThePush) {
  // Each row is laid from x = 1 outwards as pairs of name and facing, and moves tells whether the
  // piston gets to extend. A furnace blocks even from second place. An extended piston can be
  // pushed together with its own pusher, whichever of the two comes first, but either part alone,
  // or two parts with different facings, block the push.
  const struct {
    std::vector<std::pair<std::string, int>> row;
    bool moves;
  } cases[] = {
      {{{"default:wood", 0}, {"default:furnace", 0}}, false},
      {{{"default:furnace_active", 0}}, true},
      {{{"gone:node", 0}}, false},
      {{{piston, 0}}, true},
      {{{extended, 0}}, false},
      {{{pusher, 0}}, false},
      {{{extended, pushing_east}, {pusher, pushing_east}}, true},
      {{{pusher, pushing_west}, {extended, pushing_west}}, true},
      {{{extended, pushing_east}, {pusher, pushing_west}}, false},
  };
  PistonWorld world;
  for (const auto& [row, moves] : cases) {
    // Clears what the case before left behind. A row of two that was pushed reaches x = 3.
    world.fill({at(1), at(3)}, "air");
    for (int x = 1; const auto& [name, facing] : row) world.set(at(x++), name, facing);
    world.power_on();
    EXPECT_EQ(world.is_on(at(0)), moves) << row.front().first << ", " << row.back().first;
    world.power_off();
  }
}

TEST(Pistons, TakePowerFromEveryNeighbourButThoseOnThePushersSide) {
  constexpr int pushing_up = 4;
  const struct {
    int facing;
    // Offsets from which a power block must leave the piston off. They lie on the side the piston
    // pushes towards: x = 1 for east, y = 1 for up.
    std::vector<NodePos> deaf;
  } cases[] = {
      {pushing_east, {{1, 0, 0}, {1, 1, 0}, {1, -1, 0}}},
      {pushing_up, {{1, 1, 0}, {-1, 1, 0}, {0, 1, 1}, {0, 1, -1}}},
  };
  for (const auto& [facing, deaf] : cases) {
    PistonWorld world;
    world.build(at(0), piston, facing);
    for (NodePos offset : rule_presets::default_()) {
      world.build(at(0) + offset, power_block);
      world.settle();
      const bool is_deaf = std::find(deaf.begin(), deaf.end(), offset) != deaf.end();
      EXPECT_EQ(world.is_on(at(0)), !is_deaf) << facing << " from " << offset;
      // Retracts the piston again, so that the next offset is tried on one that is off.
      world.set(at(0) + offset, "air");
      world.settle();
    }
  }
}

TEST(Pistons, AStickyOneMovesAFullChestOutAndBack) {
  PistonWorld world(sticky_piston);
  world.set(at(1), "default:chest");
  world.set(at(2), "default:wood");
  // 27 stacks of 64 apples. A move that spilled them would show up as dropped apples at the end.
  for (int slot = 0; slot < 27; ++slot) world.inventory(at(1)).add("main", "default:apple 64");
  const Metadata before = world.meta(at(1)).copy();

  world.power_on();
  EXPECT_EQ(world.meta(at(2)).copy(), before);
  world.power_off();

  EXPECT_EQ(world.node_name(at(1)), "default:chest");
  EXPECT_EQ(world.meta(at(1)).copy(), before);
  // The pull takes along just the chest that touches the pusher. The wood had been pushed to x = 3
  // and stays there.
  EXPECT_EQ(world.node_name(at(2)), "air");
  EXPECT_EQ(world.node_name(at(3)), "default:wood");
  EXPECT_EQ(world.dropped("default:apple"), 0);
}

TEST(Pistons, AChestHalfPartsFromItsPartnerAndJoinsItAgain) {
  PistonWorld world(sticky_piston);
  const NodePos partner = at(1) + NodePos{0, 0, 1};
  // With facing 1 the two chests join along z, across the direction of the push, so the piston
  // moves one half and leaves the other.
  world.set(at(1), "default:chest", 1);
  world.set(partner, "default:chest", 1);
  world.inventory(at(1)).add("main", "default:apple 3");
  world.inventory(partner).add("main", "default:apple 5");
  const auto both = [&] {
    return std::tuple{world.node_name(at(1)), world.meta(at(1)).copy(), world.node_name(partner),
                      world.meta(partner).copy()};
  };
  const auto large_chest = both();
  // Makes sure the chests did join. Two single chests would pass the final comparison without
  // testing anything.
  ASSERT_NE(world.node_name(partner), "default:chest");

  world.power_on();
  // Each half has become a single chest with its own share: the 3 apples travelled to x = 2 and
  // the 5 stayed with the partner.
  for (const auto& [pos, apples] : {std::pair{at(2), 3}, std::pair{partner, 5}}) {
    EXPECT_EQ(world.node_name(pos), "default:chest");
    EXPECT_EQ(world.meta(pos).get("infotext"), "Chest");
    EXPECT_EQ(world.inventory(pos).count("main", "default:apple"), apples);
  }

  world.power_off();
  EXPECT_EQ(both(), large_chest);
}

TEST(Pistons, ALargeChestThatMovesWholeShowsItsHalvesAtTheirNewPlaces) {
  PistonWorld world;
  const auto place_large_chest = [&](int x) {
    world.set(at(x), "default:chest");
    world.set(at(x + 1), "default:chest");
    world.inventory(at(x)).add("main", "default:apple 3");
    return std::pair{world.meta(at(x)).copy(), world.meta(at(x + 1)).copy()};
  };
  // The expected metadata comes from the same chest built by hand at x = 2 and 3, so whatever in
  // it depends on the place is already right for the destination. That chest is cleared before the
  // one to be pushed is built at x = 1 and 2.
  const auto expected = place_large_chest(2);
  world.fill({at(2), at(3)}, "air");
  place_large_chest(1);

  world.power_on();

  EXPECT_EQ(std::pair(world.meta(at(2)).copy(), world.meta(at(3)).copy()), expected);
}

TEST(Pistons, AFrameKeepsItsOneItemAndItsTimer) {
  PistonWorld world;
  auto ann = world.join("ann");
  ann.place("itemframes:frame", at(1));
  ann.hold("default:diamond");
  ann.rightclick(at(1));
  world.map().start_timer(at(1), 100, 40);

  world.power_on();

  EXPECT_EQ(world.meta(at(2)).get("item"), "default:diamond");
  // The diamond must be in the frame and nowhere else: neither dropped, nor handed back, nor
  // doubled.
  EXPECT_EQ(world.dropped("default:diamond") + ann.count("default:diamond"), 0);
  // The timer started with 40 seconds elapsed. The tolerance of 2 allows for the time that the
  // push itself takes.
  EXPECT_NEAR(world.map().timer(at(2)).value_or(NodeTimer{}).elapsed, 40, 2);
}

TEST(Pistons, CarryWhoStandsOnTheRowAndTakeASourcesPowerAlong) {
  PistonWorld world;
  auto ann = world.join("ann");
  world.set(at(1), "default:wood");
  world.build(at(2), power_block);
  world.build({2, 1, 3}, lamp);
  world.build({3, 1, 3}, lamp);
  // Nodes are centred on whole coordinates, so y = 1.5 is the top of the wood at y = 1.
  ann.set_pos({1, 1.5, 2});

  world.power_on();

  EXPECT_NEAR(ann.pos().x, 2, 0.01);
  // The power block went from x = 2 to x = 3, so the lamp beside its old place goes out and the
  // one beside its new place lights up.
  EXPECT_FALSE(world.is_on({2, 1, 3}));
  EXPECT_TRUE(world.is_on({3, 1, 3}));
}

TEST(Pistons, CarryWhatIsInOrOnWhatMovesAndWhatIsPushedIntoTheOpen) {
  // In the push cases two wood nodes move from x = 1 and 2 to x = 2 and 3, so a player in the cell
  // at x = 3 is shoved on to 4 unless stone stands there.
  const struct {
    const char* where;
    Vec3 stands;
    std::string beyond;
    double carried_to;
  } cases[] = {
      {"on the row", {1, 1.5, 2}, "air", 2},
      {"in the cell the row moves into", {3, 0.5, 2}, "air", 4},
      {"in that cell, before a wall", {3, 0.5, 2}, "default:stone", 3},
      {"beside the row", {1, 0.5, 3}, "air", 1},
      {"on a node that is pulled back", {2, 1.5, 2}, "air", 1},
  };
  for (const auto& [where, stands, beyond, carried_to] : cases) {
    // The pulled case is the one that starts at x = 2, where the sticky piston has brought its
    // single wood node.
    const bool is_pulled = stands.x == 2;
    PistonWorld world(is_pulled ? sticky_piston : piston);
    auto ann = world.join("ann");
    world.set(at(1), "default:wood");
    if (!is_pulled) world.set(at(2), "default:wood");
    world.set(at(4), beyond);
    // Extends the piston before Ann is put in place, so that the pull back is the only move that
    // can carry her.
    if (is_pulled) world.power_on();
    ann.set_pos(stands);

    is_pulled ? world.power_off() : world.power_on();

    EXPECT_NEAR(ann.pos().x, carried_to, 0.01) << where;
  }
}

TEST(Pistons, SignsAndFramesStillShowWhatTheyHoldWhenPushedAndPulled) {
  for (const auto& [node, view] :
       {std::pair{"signs:sign", "signs:sign_text"}, {"itemframes:frame", "itemframes:item"}}) {
    SCOPED_TRACE(node);
    PistonWorld world(sticky_piston);
    auto ann = world.join("ann");
    ann.place(node, at(1));
    ann.hold("default:diamond");
    ann.rightclick(at(1));
    // Where the right-click has opened a form, the text goes in through it. Otherwise the held
    // diamond is what the view shows.
    if (ann.client().open_form()) ann.send_fields({{"Dtext", "Mind the step"}});
    const std::string shown = world.entities(view).at(0).properties().textures.at(0);

    // x is where the node must stand after the move: powering on takes it to 2, powering off
    // brings it back to 1.
    for (const int x : {2, 1}) {
      x == 2 ? world.power_on() : world.power_off();
      world.step();
      const std::vector<ObjectRef> views = world.entities(view);
      // A view left behind at the old place, or a second one, would break this count. It is an
      // ASSERT because views[0] is read next.
      ASSERT_THAT(views, SizeIs(1));
      EXPECT_EQ(round_to_node(views[0].pos()), at(x));
      EXPECT_EQ(views[0].properties().textures.at(0), shown);
    }
    EXPECT_THAT(world.entities("__builtin:item"), IsEmpty());
  }
}

TEST(Pistons, SandFallsWhenThePusherUnderItGoes) {
  PistonWorld world;
  auto ann = world.join("ann");
  world.power_on();
  // The sand rests on the pusher, so it can reach x = 1 only once the pusher has gone.
  world.set(at(1).above(), "default:sand");

  ann.hold("default:pick_diamond");
  ann.dig(at(0));

  EXPECT_TRUE(world.wait_until([&] { return world.node_name(at(1)) == "default:sand"; }, 2));
  // Digging the base yields exactly one piston, whether it lands in the inventory or on the
  // ground.
  EXPECT_EQ(ann.count(piston) + world.dropped(piston), 1);
}

TEST(Pistons, APusherGoesWithAPistonThatABlastTakes) {
  PistonWorld world;
  world.join("ann");
  world.power_on();
  world.set(at(1).above(), "default:sand");

  // The pusher lies just outside the blast.
  world.module<Tnt>().explode(at(-3));

  EXPECT_EQ(world.node_name(at(0)), "air");
  EXPECT_TRUE(world.wait_until([&] { return world.node_name(at(1)) == "default:sand"; }, 2));
}

TEST(Pistons, ASteepLookStandsThemOnEnd) {
  constexpr int facing_up[] = {4, 13, 10, 19}, facing_down[] = {8, 17, 6, 15};
  CircuitWorld world;
  auto ann = world.join("ann");
  // Places a piston while looking at the given pitch, returns the facing it got and clears the
  // cell for the next try.
  const auto placed_at = [&](NodePos pos, int pitch) {
    ann.look(0, pitch);
    ann.place(piston, pos);
    const int facing = world.node(pos).param2;
    world.set(pos, "air");
    return facing;
  };
  std::set<int> levels;
  for (NodePos pos : {NodePos{0, 1, 2}, {2, 1, 0}, {0, 1, -2}, {-2, 1, 0}}) {
    const int level = placed_at(pos, 50);
    levels.insert(level);
    // A level facing picks its upright counterpart: level 1 becomes 13 when looking at pitch 60
    // and 17 at -60. The modulo keeps an unexpected level inside the tables, and the set of levels
    // below then reports it.
    EXPECT_EQ(placed_at(pos, 60), facing_up[level % 4]) << pos;
    EXPECT_EQ(placed_at(pos, -60), facing_down[level % 4]) << pos;
  }
  EXPECT_THAT(levels, ElementsAre(0, 1, 2, 3));
}

TEST(Pistons, ThoseOfOlderWorldsAreConverted) {
  CircuitWorld world;
  const auto convert = [&](std::string_view name, int facing) {
    world.set(at(0), name, facing);
    // Runs the matching load actions by hand. The node is read anew for each one, so a later
    // action sees what an earlier one has made of it.
    for (const LoadAction& action : world.map().load_actions()) {
      if (world.engine().types.node_set(action.nodenames).contains(world.node(at(0))))
        action.action(at(0), world.node(at(0)));
    }
    return cat(world.node_name(at(0)), " ", world.node(at(0)).param2);
  };

  // A facing is axis * 4 plus a turn of 0 to 3. The digit at index axis is the expected new
  // facing: axis 5 sets 21 on the extended piston and expects 8.
  for (int axis = 0; axis < 6; ++axis) {
    EXPECT_EQ(convert("lumicors_pistons:piston_up_normal", axis * 4 + 1), cat(extended, " ", "420318"[axis]));
    EXPECT_EQ(convert("lumicors_pistons:piston_down_pusher_normal", axis * 4),
              cat(pusher, " ", "802134"[axis]));
  }
}

}  // namespace
}  // namespace loam
