/*
 * Plans a dungeon as a set of air boxes, then builds it into the chunk. The plan starts from one
 * buried room and keeps adding rooms at a fixed pitch from earlier ones, each with a corridor that
 * may climb. Nothing is written until the plan has enough rooms and is known to touch no bedrock.
 * Then walls go in first, air second and steps last, because the boxes overlap and each pass has
 * to override the one before it.
 */
#include "engine/mapgen/dungeons.h"

#include <algorithm>

#include "engine/items/facing.h"
#include "engine/mapgen/draws.h"

namespace loam {
namespace {

constexpr double dungeon_chance = 0.5;
constexpr int min_rooms = 3, max_rooms = 8;
// Shared by the whole plan: failed tries at the first room count too, so a plan can end with fewer
// rooms than it wanted.
constexpr int attempts = 24;
/// Rooms lie on a grid of this pitch, which leaves room for a stair between two of the widest.
constexpr int room_pitch = 18;
constexpr int min_half_width = 2, max_half_width = 5;
constexpr int min_room_height = 3, max_room_height = 5;
constexpr int max_climb = 3, corridor_height = 3;
constexpr int ground_cover = 5;
constexpr NodePos level_directions[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};

// The box grown by one node on every side, which takes in floor, ceiling and corners.
Box with_walls(const Box& space) { return {space.min - NodePos{1, 1, 1}, space.max + NodePos{1, 1, 1}}; }

bool holds(const VoxelArea& area, const Box& box, ContentId id) {
  for (const NodePos pos : box) {
    if (area[pos].id == id) return true;
  }
  return false;
}

struct Room {
  /// Just above the floor.
  NodePos centre;
  // The air alone, without the walls.
  Box space;
};

// `pos` is the lowest air node of its piece of corridor, which the step fills; `upward` is the
// level direction in which the stair climbs.
struct Step {
  NodePos pos, upward;
};

/// The air of a dungeon. Its walls are whatever touches that air.
class DungeonPlan {
 public:
  DungeonPlan(const Box& chunk, const Land& land, Random& random)
      : chunk_(chunk), land_(land), random_(random) {
    const int wanted = random.range(min_rooms, max_rooms);
    for (int attempt = 0; attempt < attempts && std::ssize(rooms) < wanted; ++attempt) {
      if (rooms.empty()) {
        try_first_room();
      } else {
        try_next_room();
      }
    }
  }

  std::vector<Room> rooms;
  std::vector<Box> spaces;
  std::vector<Step> steps;

 private:
  Room draw_room(NodePos centre) {
    const NodePos half{random_.range(min_half_width, max_half_width), 0,
                       random_.range(min_half_width, max_half_width)};
    const int height = random_.range(min_room_height, max_room_height);
    // The centre lies in the lowest layer of air, so a height of 3 reaches two nodes above it.
    // Half widths of 2 to 5 make rooms 5 to 11 wide.
    return {centre, {centre - half, (centre + half).above(height - 1)}};
  }

  bool fits(const Box& space) const {
    const Box outside = with_walls(space);
    // The chunk is tested first, as the land can be asked only about columns that it holds.
    // Keeping the walls inside the chunk also lets `place` write without clipping.
    return chunk_.intersection(outside) == outside && land_.buries(outside, ground_cover);
  }

  void add(const Room& room) {
    rooms.push_back(room);
    spaces.push_back(room.space);
  }

  void try_first_room() {
    if (const Room room = draw_room(draw_position(chunk_, random_)); fits(room.space)) add(room);
  }

  void try_next_room() {
    const NodePos from = random_.pick(rooms).centre;
    const NodePos direction = random_.pick(level_directions);
    const int climb = random_.range(-max_climb, max_climb);
    const Room room = draw_room((from + direction * room_pitch).above(climb));
    // Heights are left out on purpose: two rooms over the same spot could differ by a few layers
    // and still run into each other.
    const auto same_place = [&](const Room& other) {
      return other.centre.x == room.centre.x && other.centre.z == room.centre.z;
    };
    if (std::any_of(rooms.begin(), rooms.end(), same_place) || !fits(room.space)) return;
    // A corridor is built upward, so for a climb of -2 it starts at the new room and goes back,
    // rising 2. The room is added only once its corridor fits.
    if (climb >= 0 ? try_corridor(from, direction, climb) : try_corridor(room.centre, -direction, -climb))
      add(room);
  }

  /// From the lower room to the higher. It runs beside their axis, so that the middle of each wall stays
  /// whole.
  bool try_corridor(NodePos from, NodePos direction, int climb) {
    const NodePos start = from + NodePos{direction.z, 0, direction.x};
    // Tests one box around the whole corridor before anything is stored, so a refusal leaves no
    // pieces behind in the plan.
    if (!fits(Box::between(start, (start + direction * room_pitch).above(climb + corridor_height))))
      return false;
    // Comes to 8, so the longest stair takes 8 to 10 along the way. The widest rooms end at 5 and
    // begin again at 13, which keeps the stair clear of both.
    const int first_step = (room_pitch - max_climb) / 2 + 1;
    for (int along = 0; along < room_pitch; ++along) {
      // With a climb of 3 the floor stays at 0 up to 8, is at 1 and 2 for the next two nodes, and
      // at 3 from 11 onward. `climb` must not be negative, or the clamp's bounds would cross.
      const NodePos pos = (start + direction * along).above(std::clamp(along - first_step, 0, climb));
      const bool is_step = along >= first_step && along < first_step + climb;
      // A step's piece is one node taller, since the step itself fills the lowest node and three
      // of air must remain.
      spaces.push_back({pos, pos.above(corridor_height - (is_step ? 0 : 1))});
      if (is_step) steps.push_back({pos, direction});
    }
    return true;
  }

  Box chunk_;
  const Land& land_;
  Random& random_;
};

DungeonStyle make_style(const ItemTypes& types, std::string_view wall, std::string_view damp_wall,
                        std::string_view stair) {
  DungeonStyle style{types.node(wall), types.node(damp_wall)};
  // A missing stair is no error: `stair` stays empty and `step_node` falls back to a block of the
  // wall.
  if (const NodeDef* def = types.find_node(stair)) style.stair = def->id;
  return style;
}

Node step_node(const DungeonStyle& style, const Step& step) {
  if (!style.stair) return style.wall;
  return {.id = *style.stair, .param2 = static_cast<std::uint8_t>(dir_to_facedir(step.upward.centre()))};
}

}  // namespace

Dungeons::Dungeons(const ItemTypes& types, std::uint64_t world_seed)
    : cobble_(make_style(types, "mapgen_cobble", "mapgen_mossycobble", "mapgen_stair_cobble")),
      sandstone_(
          make_style(types, "mapgen_sandstonebrick", "mapgen_sandstonebrick", "mapgen_stair_sandstonebrick")),
      desert_{.wall = types.node("mapgen_desert_stone"),
              .damp_wall = types.node("mapgen_desert_stone"),
              .is_temple = true},
      sandstone_rock_(types.id("mapgen_sandstone")),
      bedrock_(types.id("mapgen_bedrock")),
      damp_({.offset = -0.15, .spread = 6, .seed = 9001, .octaves = 1}, world_seed) {}

const DungeonStyle& Dungeons::style_in(ContentId rock) const {
  return rock == desert_.wall.id ? desert_ : rock == sandstone_rock_ ? sandstone_ : cobble_;
}

void Dungeons::place(Chunk& chunk, const Land& land, Random& random) const {
  if (random.real() >= dungeon_chance) return;
  const DungeonPlan plan(chunk.report.box, land, random);
  if (std::ssize(plan.rooms) < min_rooms) return;

  // Walls are included, because they would replace the bedrock as well.
  const auto breaks_bedrock = [&](const Box& space) {
    return holds(chunk.nodes, with_walls(space), bedrock_);
  };
  if (std::any_of(plan.spaces.begin(), plan.spaces.end(), breaks_bedrock)) return;

  const NodePos origin = plan.rooms.front().centre;
  // Asks the bare land, since caves, lava or ore may already have replaced the node at this place.
  const DungeonStyle& style = style_in(land.column(origin).at(origin.y));
  for (const Box& space : plan.spaces) {
    for (const NodePos pos : with_walls(space)) {
      // This may wall up parts of a neighbouring space, such as the mouth of a corridor in a room;
      // the next loop opens them again. Dampness goes by position, so walls that two spaces share
      // come out alike.
      if (!space.contains(pos)) chunk.nodes[pos] = damp_.at(pos.centre()) > 0 ? style.damp_wall : style.wall;
    }
  }
  for (const Box& space : plan.spaces) {
    for (const NodePos pos : space) chunk.nodes[pos] = {};
  }
  for (const Step& step : plan.steps) chunk.nodes[step.pos] = step_node(style, step);
  auto& notices = style.is_temple ? chunk.report.temple_rooms : chunk.report.dungeon_rooms;
  for (const Room& room : plan.rooms) notices.push_back(room.centre);
}

}  // namespace loam
