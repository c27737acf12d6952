/*
 * Puts loot chests into the dungeon and temple rooms of each newly generated chunk. furnish
 * measures the rooms, samples from those that qualify and sets a chest by a wall, which
 * populate_chest then fills from the registered entries. One generator for each chunk chooses
 * rooms and places, and another for each chest chooses its contents, both seeded from noise at a
 * position. Adding or reordering draws therefore changes what the same world gets.
 */
#include "games/default/files/dungeon_loot/dungeon_loot.h"

#include "games/default/files/dungeon_loot/loot_table.h"

namespace loam {
namespace {

constexpr std::size_t rooms_examined = 8;
constexpr int wall_search_reach = 9;
constexpr int min_room_size = 2, min_room_walls = 3;
constexpr int min_loot_wear = max_wear / 5, max_loot_wear = max_wear * 3 / 4;

/// Draws without putting back. A list that is too short gives all that it has.
template <typename T>
std::vector<T> random_sample(Random& draws, std::vector<T> list, int count) {
  std::vector<T> sample;
  while (std::ssize(sample) < count && !list.empty()) {
    const auto drawn = list.begin() + draws.range(0, static_cast<int>(list.size()) - 1);
    sample.push_back(std::move(*drawn));
    list.erase(drawn);
  }
  return sample;
}

/// Nothing for a node that dungeons are not built of.
std::optional<DungeonType> dungeon_type_of(const ItemTypes& types, Node node) {
  // Compares with whatever the map generator's aliases point at, so the types follow those aliases
  // and not fixed node names.
  const auto is = [&](std::string_view alias) { return types.alias_target(alias) == types.name(node); };
  if (is("mapgen_sandstonebrick")) return DungeonType::sandstone;
  if (is("mapgen_desert_stone")) return DungeonType::desert;
  if (is("mapgen_cobble") || is("mapgen_mossycobble")) return DungeonType::normal;
  return {};
}

}  // namespace

DungeonLoot::DungeonLoot(Builtin& builtin) : Services(builtin), registered_loot(standard_loot()) {
  builtin.register_on_generated([this](const ChunkReport& chunk) { furnish(chunk); });
}

void DungeonLoot::register_(std::span<const LootEntry> entries) {
  registered_loot.insert(registered_loot.end(), entries.begin(), entries.end());
}

std::vector<LootEntry> DungeonLoot::internal_get_loot(int y, DungeonType type) const {
  std::vector<LootEntry> eligible;
  for (const LootEntry& entry : registered_loot) {
    const bool fits_type =
        entry.types.empty() || std::count(entry.types.begin(), entry.types.end(), type) > 0;
    if (fits_type && entry.y.contains(y)) eligible.push_back(entry);
  }
  return eligible;
}

std::uint64_t DungeonLoot::noise3d_integer(NodePos pos) const {
  // The sign is dropped before the cast, since converting a negative double to an unsigned integer
  // is undefined. Noise of -0.5 gives 1073741824.
  return static_cast<std::uint64_t>(std::abs(std::floor(noise_.at(pos.centre()) * 2147483647)));
}

void DungeonLoot::furnish(const ChunkReport& chunk) {
  std::vector<NodePos> centres = chunk.dungeon_rooms;
  centres.insert(centres.end(), chunk.temple_rooms.begin(), chunk.temple_rooms.end());
  if (centres.empty()) return;
  // Dungeon rooms come first in the list, so eight of them leave no turn for the temples.
  if (centres.size() > rooms_examined) centres.resize(rooms_examined);

  std::vector<DungeonRoom> candidates;
  for (const NodePos centre : centres) {
    DungeonRoom room = find_walls(centre);
    if (std::min(room.size_x, room.size_z) >= min_room_size && std::ssize(room.walls) >= min_room_walls) {
      candidates.push_back(std::move(room));
    }
  }
  // Needs at least one centre, which the early return above ensures.
  Random draws(noise3d_integer(centres.front()));
  const int chests = draws.range(chests_min, chests_max);
  for (const DungeonRoom& room : random_sample(draws, std::move(candidates), chests))
    place_chest(room, draws);
}

DungeonRoom DungeonLoot::find_walls(NodePos centre) const {
  const auto wall_at = [this](NodePos pos) { return dungeon_type_of(types, map.get(pos)); };
  DungeonRoom room;
  // Walks from the centre in four directions to the first dungeon node. With walls 4 cells off on
  // one side and 3 on the other, free is 3 and 2, and the size becomes the smaller of 6 and 4.
  for (const NodePos dir : {NodePos{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}) {
    int free = 0;
    while (free < wall_search_reach && !wall_at(centre + dir * (free + 1))) ++free;
    const NodePos wall = centre + dir * (free + 1);
    // A wall counts only if it is within reach, has a dungeon floor in front of it and goes on one
    // node higher, which rules out a lone block.
    if (free == wall_search_reach || !wall_at((wall - dir).below()) || !wall_at(wall.above())) continue;

    room.walls.push_back({wall, -dir});
    room.type = *wall_at(wall);
    int& size = dir.x != 0 ? room.size_x : room.size_z;
    size = size == 0 ? 2 * free : std::min(size, 2 * free);
  }
  return room;
}

void DungeonLoot::place_chest(const DungeonRoom& room, Random& draws) {
  const DungeonRoom::Wall& wall = draws.pick(room.walls);
  const bool runs_along_z = wall.facing.x != 0;
  // Keeps the chest off the corners: a length of 6 lets it shift by up to 2 either way. furnish
  // admits no size below 2, so this is never negative.
  const int leeway = (runs_along_z ? room.size_z : room.size_x) / 2 - 1;
  const NodePos along = runs_along_z ? NodePos{0, 0, 1} : NodePos{1, 0, 0};
  const NodePos pos = wall.pos + wall.facing + along * draws.range(-leeway, leeway);
  // A taken place is given up without another draw, so a chunk may end up with fewer chests than
  // were drawn.
  if (!map.get(pos).is_air()) return;

  map.set(pos, "default:chest", dir_to_facedir(-wall.facing.centre()));
  // A seed from the chest's own position makes its contents independent of the draws made for the
  // rooms.
  Random chest_draws(noise3d_integer(pos));
  populate_chest(pos, chest_draws, room.type);
}

void DungeonLoot::populate_chest(NodePos pos, Random& draws, DungeonType type) {
  std::vector<ItemStack> stacks;
  for (const LootEntry& entry : random_sample(draws, internal_get_loot(pos.y, type), stacks_per_chest_max)) {
    for (ItemStack& stack : draw_stacks(entry, draws)) stacks.push_back(std::move(stack));
  }
  const Inventory chest = map.inventory(pos);
  for (const ItemStack& stack : stacks) {
    // A slot that is already taken is not overwritten; the stack is then added to the list as a
    // whole.
    const int slot = draws.range(0, chest.size("main") - 1);
    if (chest.stack("main", slot).empty()) {
      chest.set_stack("main", slot, stack);
    } else {
      chest.add("main", stack);
    }
  }
}

std::vector<ItemStack> DungeonLoot::draw_stacks(const LootEntry& entry, Random& draws) const {
  // With a chance of 0.5, draws from 0 to 500 pass and those from 501 give nothing.
  if (draws.range(0, 1000) / 1000.0 > entry.chance) return {};
  const int amount = entry.count ? draws.range(entry.count->least, entry.count->most) : 1;
  const ItemDef* def = types.find(entry.name);
  if (!def || amount < 1) return {};

  const bool is_worn = def->kind == ItemKind::tool && def->tool_capabilities;
  // Stackable items come as one stack of the whole amount. Tools and items that do not stack come
  // one by one, and each tool gets wear of its own.
  if (!is_worn && def->stack_max > 1) return {types.stack(entry.name, amount)};
  std::vector<ItemStack> singles(amount, types.stack(entry.name, 1));
  if (is_worn) {
    for (ItemStack& tool : singles) tool.set_wear(draws.range(min_loot_wear, max_loot_wear));
  }
  return singles;
}

}  // namespace loam
