/*
 * Follows a village from the search for a site to furnished houses. A travelling player triggers
 * the search, the heightmap is rated, the planner fills its list of buildings and the builder
 * turns that list into nodes, paths and filled chests. The first test runs the whole chain, and
 * the others enter it at a single stage by calling the module, its planner or its builder
 * directly. The building kinds come from one shared table, which is also checked against the
 * schematics it names.
 */
#include "games/default/files/villages/villages.h"

#include "games/default/schematics.h"
#include "tests/world.h"

namespace loam {
namespace {

// Expects a name that is in the table, since the search result is dereferenced at once. The
// pointer leads into the table itself, so kinds can be compared by address.
const BuildingKind* kind_named(std::string_view name) {
  return &*std::find_if(schematic_table.begin(), schematic_table.end(),
                        [name](const BuildingKind& kind) { return kind.name == name; });
}

/// High enough to pass over the hills, at the pace of a fast cart.
bool travel_until(World& world, const TestPlayer& traveller, const std::function<bool()>& arrived,
                  double seconds) {
  // Kept outside the lambda, so that each call moves the traveller one node further along x
  // instead of starting over.
  double x = traveller.pos().x;
  const auto travel = [&] {
    traveller.set_pos({x += 1, 60, 0});
    return arrived();
  };
  return world.wait_until(travel, seconds);
}

TEST(Villages, ATravellerComesUponOneButNotRightAfterTheStart) {
  for (const char* generator : {"v7", "v6"}) {
    World world({.settings = {{"enable_damage", "false"}}, .generator = generator});
    const auto ann = world.join("ann");
    const Villages& villages = world.module<Villages>();
    const auto found = [&] { return !villages.villages_in_world.empty(); };
    ASSERT_FALSE(travel_until(world, ann, found, 20));

    Clock& clock = world.engine().clock;
    // Moves the wall clock past the minimum wait between start and village, in place of sitting it
    // out.
    clock.set_wall_time(clock.wall_time() + Villages::min_timer);
    ASSERT_TRUE(travel_until(world, ann, found, 200)) << generator;
    const std::vector<PlannedBuilding> plan = villages.planner.village_info;
    EXPECT_GE(plan.size(), 8) << generator;
    for (const PlannedBuilding& building : plan) {
      // The box reaches 13 nodes above the building's corner, and a torch inside it shows that the
      // planned house was really built there.
      const NodePos corner = building.pos, extent{building.kind->hwidth, 13, building.kind->hdepth};
      EXPECT_GT(world.count({corner, corner + extent}, "group:torch"), 0) << building.kind->name;
    }

    world.wait(3);
    // A copy, because the reference taken above belongs to the world before the restart.
    const std::vector<NodePos> centres = villages.villages_in_world;
    world.restart();
    EXPECT_EQ(world.module<Villages>().villages_in_world, centres);
    // 199 nodes from a known village is still too close for another.
    EXPECT_FALSE(world.module<Villages>().check_distance_other_villages(centres.front().above(199)));
  }
}

TEST(Villages, WantGroundThatRollsGently) {
  // Flat ground at height 5 with a single column changed in row 30, so the result depends on that
  // column alone.
  const auto spread_with = [](int x, int height) {
    ChunkReport chunk{.heightmap = std::vector<int>(chunk_size * chunk_size, 5)};
    chunk.heightmap[30 * chunk_size + x] = height;
    return Villages::evaluate_heightmap(chunk);
  };
  EXPECT_EQ(spread_with(20, 7), 2);
  // 21 - 5 = 16 is still reported as it is. Column 60 in the next line lies outside the part that
  // is looked at, so its rise goes unseen and the ground counts as flat. Flat ground, or a spread
  // of just 1, yields 17.
  EXPECT_EQ(spread_with(59, 21), 16);
  EXPECT_EQ(spread_with(60, 7), 17);
  EXPECT_EQ(spread_with(30, 6), 17);
  EXPECT_EQ(spread_with(30, -map_limit), 17);
  EXPECT_EQ(Villages::evaluate_heightmap({}), std::nullopt);
}

TEST(Villages, APlanKeepsItsQuotasAndDistances) {
  World world;
  // The land is generated before the grass is laid, so that the planner works on the floor
  // prepared here.
  world.map().emerge_now(VillagePlanner::land_needed({}));
  world.fill({{-60, 0, -60}, {60, 0, 60}}, "default:dirt_with_grass");
  VillagePlanner& planner = world.module<Villages>().planner;
  planner.plan_around({{}, "default:dirt_with_grass"});

  const std::vector<PlannedBuilding>& plan = planner.village_info;
  EXPECT_THAT(plan, SizeIs(planner.number_of_buildings));
  std::map<const BuildingKind*, int> built;
  // The first building is left out of the quotas, but the inner loop still measures the distance
  // to it.
  for (const PlannedBuilding& building : std::span(plan).subspan(1)) {
    // Compares the count before this building is added. If the product is 2, counts 0 and 1 pass
    // and a third building of that kind fails.
    EXPECT_LT(built[building.kind]++, building.kind->max_num * planner.number_of_buildings);
    for (const PlannedBuilding& other : plan) {
      if (&other != &building) EXPECT_GE(level_distance(building.pos, other.pos), other.kind->hsize);
    }
  }
}

TEST(Villages, EveryTemplateFitsItsFootprintAndNamesRealNodes) {
  World world;
  for (const BuildingKind& kind : schematic_table) {
    const Structure building = load_schematic("villages", kind.mts);
    // Width and depth must match exactly. The height has just an upper bound: with hheight 9, a
    // template up to 10 high compares equal to itself, and a taller one fails.
    EXPECT_EQ(building.size(),
              (NodePos{kind.hwidth, std::min(building.size().y, kind.hheight + 1), kind.hdepth}));
    for (const std::string& name : building.node_names())
      EXPECT_TRUE(world.engine().types.find_node(name)) << name;
  }
}

/// Whether the air at `start` reaches out of the box, other than through the upper half of a door.
bool leaks(World& world, NodePos start, const Box& box) {
  std::set<NodePos> seen{start};
  // A flood fill that marks a node as seen when it is queued, so none is opened twice. It ends
  // because the first node outside the box returns at once and the box is finite.
  for (std::vector<NodePos> open{start}; !open.empty();) {
    const NodePos pos = open.back();
    open.pop_back();
    if (!box.contains(pos)) return true;
    for (const NodePos direction : six_directions) {
      const NodePos next = pos + direction;
      // The node above a door is treated as closed, since it is not walkable itself and would let
      // the fill out.
      if (world.map().def_at(next).walkable || world.map().def_at(next.below()).groups.has("door")) continue;
      if (seen.insert(next).second) open.push_back(next);
    }
  }
  return false;
}

TEST(Villages, HousesAreClosedAndEnteredByTheirDoor) {
  for (const char* house : {"townhall", "hut", "blacksmith"}) {
    World world;
    const auto ann = world.join("ann");
    const Box site{{2, 0, 2}, {12, 12, 12}};
    const PlannedBuilding building{kind_named(house), site.min, Rotation::none, "default:sand"};
    world.module<Villages>().builder.build({&building, 1});
    // Unrotated, these houses have their door on the low z side, so one node further along z is
    // indoors.
    const NodePos door = world.map().find_in(site, "doors:door_wood_a").at(0),
                  inside = door + NodePos{0, 0, 1};
    EXPECT_FALSE(leaks(world, inside, site)) << house;

    // One node in front of the door and at its foot, facing in. If the door stayed shut, the walk
    // below would end against it.
    ann.set_pos(door.centre() - Vec3{0, 0.5, 1});
    ann.rightclick(door);
    ann.keys({.up = true});
    world.wait(1);
    EXPECT_GT(ann.pos().z, inside.z) << house;
  }
}

TEST(Villages, BuildingLevelsTheSiteAndFurnishesIt) {
  for (const Rotation rotation :
       {Rotation::none, Rotation::quarter, Rotation::half, Rotation::three_quarters}) {
    World world;
    world.join("ann");
    world.fill({{-16, 0, -16}, {15, 0, 15}}, "default:sand");
    // Leaves high above the town hall, which clearing the site has to remove as well.
    world.set({3, 36, 3}, "default:leaves");
    std::vector<PlannedBuilding> plan{{kind_named("townhall"), {2, 0, 2}, rotation, "default:sand"},
                                      {kind_named("hut"), {-14, 0, -14}, rotation, "default:sand"}};
    world.module<Villages>().builder.build(plan);
    world.wait(3.1);

    const Box site{{-16, 0, -16}, {15, 12, 15}};
    EXPECT_EQ(world.node_name({3, 36, 3}), "air");
    // Below the surface there must be dirt as a footing and stone further down, not a gap.
    EXPECT_EQ(world.node_name({3, -2, 3}), "default:dirt");
    EXPECT_EQ(world.node_name({3, -20, 3}), "default:stone");
    // This square lies between the two buildings, so the gravel in it is the path that joins them.
    EXPECT_GT(world.count({{-7, 0, -7}, {1, 0, 1}}, "default:gravel"), 10);
    EXPECT_EQ(world.count(site, "default:dirt_with_grass") + world.count(site, "default:junglewood"), 0);
    EXPECT_EQ(world.inventory(world.map().find_in(site, "default:furnace").at(0)).size("fuel"), 1);
    EXPECT_GT(
        world.inventory(world.map().find_in(site, "default:chest").at(0)).count("main", "default:apple"), 0);
    // Torches and the like have to turn with the building, or they would hang from a side without
    // support.
    for (const NodePos pos : world.map().find_in(site, "group:attached_node")) {
      EXPECT_TRUE(world.builtin().check_attached_node(pos, world.node(pos))) << pos;
    }

    // The large chest in the town hall is still a pair after it has been filled.
    int apples = 0;
    // Each half keeps its own 27 slots, so the apples are added up over both before the check.
    for (const char* half : {"default:chest_left", "default:chest_right"}) {
      const NodePos pos = world.map().find_in(site, half).at(0);
      EXPECT_EQ(world.meta(pos).get("infotext"), "Large Chest");
      EXPECT_EQ(world.inventory(pos).size("main"), 27);
      apples += world.inventory(pos).count("main", "default:apple");
    }
    EXPECT_GT(apples, 0);
  }
}

TEST(Villages, ChestsGetApplesAndOnlyProvisionsThatExist) {
  for (const bool fire : {true, false}) {
    World world({.settings = {{"enable_fire", fire ? "true" : "false"}}});
    VillageBuilder& builder = world.module<Villages>().builder;
    std::set<std::string> provided;
    // Apart, so that no two make a large chest.
    for (const NodePos pos : Box{{-16, 1, -16}, {15, 1, -9}}) {
      // Even coordinates leave a gap between neighbours and give 16 by 4, so 64 chests, enough to
      // look for particular provisions among them.
      if (pos.x % 2 != 0 || pos.z % 2 != 0) continue;
      world.set(pos, "default:chest");
      builder.fill_chest(pos);
      const std::vector<ItemStack> stacks = world.inventory(pos).list("main");
      EXPECT_GT(world.inventory(pos).count("main", "default:apple"), 0);
      EXPECT_LE(std::count_if(stacks.begin(), stacks.end(), [](const ItemStack& s) { return !s.empty(); }),
                8);
      for (const ItemStack& stack : stacks) {
        if (stack.empty()) continue;
        // With fire disabled, flint and steel must not turn up as an unknown item.
        EXPECT_TRUE(stack.is_known()) << stack;
        provided.insert(stack.name());
      }
    }
    EXPECT_EQ(provided.contains("fire:flint_and_steel"), fire);
    EXPECT_THAT(provided, Contains("farming:bread"));
  }
}

}  // namespace
}  // namespace loam
