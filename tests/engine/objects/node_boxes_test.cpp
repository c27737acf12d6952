#include "engine/objects/node_boxes.h"

#include "tests/engine/map/bare_map.h"
#include "tests/world.h"

namespace loam {
namespace {

/// The land's one type that is registered again, in turn as each of these.
NodeDef turf(int shape) {
  const NodeDef shapes[] = {
      {},
      {.walkable = false},
      {.node_box = FixedBoxes{{{{-0.5, -0.5, -0.5}, {0.5, 0, 0.5}}}}},
  };
  NodeDef def = shapes[shape];
  def.name = "turf";
  def.kind = ItemKind::node;
  return def;
}

// Bodies keep what they saw while the land is changed in every way it can be, loaded, saved, let go, deleted,
// brought in again, and its types registered again; whatever they kept must answer as a fresh look would.
TEST(NodeBoxes, WhatABodyKeptOfTheLandAnswersAsAFreshLookWould) {
  BareMap map;
  map.add_node("slab", {.node_box = FixedBoxes{{{{-0.5, -0.5, -0.5}, {0.5, 0, 0.5}}}}});
  map.add_node("bed", {.node_box = FixedBoxes{{{{-0.5, -0.5, -0.5}, {0.5, 0.25, 1.5}}}}});
  map.add_node("grass", {.walkable = false});
  map.types.add(turf(0));
  NodeBoxes land(map.types, *map.map);
  Random random(7);

  // Mostly cubes and air, so that most looks are kept; the other shapes are rare enough not to spoil them.
  const std::string_view common[] = {"air", "air", "air", "stone", "stone", "turf", "grass"};
  const auto any_node = [&] {
    const std::string_view rare[] = {"slab", "bed"};
    const std::string_view name = random.one_in(40) ? random.pick(rare) : random.pick(common);
    return map.types.node(name, random.range(0, 3));
  };
  // Eight blocks meet at its middle.
  const Box ground{{-5, -5, -5}, {4, 4, 4}};
  const auto anywhere = [&] {
    const int x = random.range(ground.min.x, ground.max.x), y = random.range(ground.min.y, ground.max.y);
    return NodePos{x, y, random.range(ground.min.z, ground.max.z)};
  };
  map->emerge_now(ground);
  for (NodePos pos : ground) map->set(pos, any_node());

  struct Body {
    Aabb shape;
    NodePos at;
    CellsSeen seen;
  };
  // From a creature's two cells to more than is ever kept.
  Body bodies[] = {
      {{{-0.3, -0.2, -0.3}, {0.3, 1.2, 0.3}}},
      {{{-1.8, -1.8, -1.8}, {1.2, 1.2, 1.2}}},
      {{{-2.2, -0.8, -1.2}, {2.2, 1.2, 1.2}}},
      {{{-2.8, -2.8, -2.8}, {2.8, 2.8, 2.8}}},
  };
  const auto change_the_land = [&] {
    switch (random.range(0, 9)) {
      case 0:
      case 1:
      case 2:
        map->set(anywhere(), any_node());
        break;
      case 3:
      case 4:
        map->swap(anywhere(), any_node());
        break;
      case 5: {
        VoxelArea area = map->read_area(Box::around(anywhere(), 1));
        for (int cells = random.range(1, 4); cells > 0; --cells) {
          const NodePos pos =
              area.box().min + NodePos{random.range(0, 2), random.range(0, 2), random.range(0, 2)};
          area[pos] = any_node();
        }
        map->write_area(area);
        break;
      }
      case 6:
        if (random.one_in(2)) {
          map->delete_area(Box::between(anywhere(), anywhere()));
        } else {
          map.clock.advance(random.range(0, 40));
          map.save();
        }
        break;
      case 7:
        if (random.one_in(2)) {
          map->get_loading(anywhere());
        } else {
          map->emerge_now(ground);
        }
        break;
      case 8:
        map.types.add(turf(random.range(0, 2)));
        break;
      case 9:
        // Unchanged land, so that what was kept is used.
        break;
    }
  };

  constexpr int rounds = 2000;
  int kept = 0;
  for (int round = 0; round < rounds; ++round) {
    change_the_land();
    for (Body& body : bodies) {
      for (NodePos pos : body.seen.cells) {
        ASSERT_EQ(land.is_solid_cube(pos, &body.seen), land.is_solid_cube(pos))
            << "round " << round << " " << pos;
      }
      if (random.one_in(10)) body.at = {random.range(-2, 1), random.range(-2, 1), random.range(-2, 1)};
      const double x = random.real(-0.25, 0.25), y = random.real(-0.25, 0.25), z = random.real(-0.25, 0.25);
      const Aabb region = body.shape.moved(body.at.centre() + Vec3{x, y, z});
      std::vector<Aabb> seen, fresh;
      land.gather(region, seen, &body.seen);
      land.gather(region, fresh);
      ASSERT_EQ(seen, fresh) << "round " << round << " " << region.min << " " << region.max;
      if (body.seen.land_revision != 0) ++kept;
    }
  }
  // Else there would be little to reuse, and the test would prove little.
  EXPECT_GT(kept, rounds / 2);
}

}  // namespace
}  // namespace loam
