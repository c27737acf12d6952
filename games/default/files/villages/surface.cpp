/*
 * Finds the ground in a column of the map by stepping one node at a time from a starting height
 * until a surface material with something open on it turns up.
 */
#include "games/default/files/villages/surface.h"

#include <algorithm>

namespace loam {
namespace {

constexpr int surface_search_length = 200;
constexpr std::string_view surface_materials[] = {"default:dirt_with_grass", "default:dirt_with_snow",
                                                  "default:dirt_with_dry_grass", "default:sand"};
/// Ground is open when the name of the node on it holds one of these.
constexpr std::string_view open_words[] = {"air", "snow", "fern", "flower", "bush", "tree", "grass"};

bool holds_word(std::string_view name, std::string_view word) { return name.find(word) != name.npos; }

bool is_open_ground(const Map& map, NodePos pos) {
  if (std::count(std::begin(surface_materials), std::end(surface_materials), map.name_at(pos)) == 0)
    return false;
  const std::string& above = map.name_at(pos.above());
  return std::any_of(std::begin(open_words), std::end(open_words),
                     [&](std::string_view word) { return holds_word(above, word); });
}

}  // namespace

std::optional<VillageSurface> find_surface(const Map& map, NodePos start) {
  // From air the ground is sought below; from anything else the search climbs towards the open.
  const int direction = holds_word(map.name_at(start), "air") ? -1 : 1;
  for (int searched = 0; searched < surface_search_length; ++searched) {
    const NodePos pos = start.above(direction * searched);
    // Beyond unloaded nodes nothing can be told, so the search ends without a result, as it does
    // after 200 nodes.
    if (map.get(pos).is_ignore()) break;
    if (is_open_ground(map, pos)) return VillageSurface{pos, map.name_at(pos)};
  }
  return {};
}

}  // namespace loam
