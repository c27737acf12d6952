/*
 * Draws the land around a player as rows of symbols seen from above, followed by a key. It chooses
 * a height to look down from, marks the player and the objects in sight, and fills each other cell
 * with the first visible node of its column. Symbols are handed out while the cells are drawn, so
 * the legend can be appended only after the last row.
 */
#include "host/map_view.h"

#include <algorithm>
#include <map>

namespace loam {
namespace {

constexpr int height_seen = 16;
constexpr int depth_seen = 48;
// Holds none of `@`, `&`, `*`, `.`, `?` and `!`, which have meanings of their own on the map.
constexpr std::string_view spare_symbols =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789#%+=";

/// The first group that a node has gives its colour.
constexpr std::pair<std::string_view, std::string_view> group_colors[] = {
    {"lava", "#FF5F00"},   {"water", "#3A8DFF"},   {"sand", "#E5D48A"},
    {"leaves", "#2E9E44"}, {"soil", "#7FBF4D"},    {"snappy", "#9BE06B"},
    {"choppy", "#B5824A"}, {"crumbly", "#A0785A"}, {"cracky", "#A8A8A8"}};

std::string_view color_of(const NodeDef& def) {
  for (const auto& [group, color] : group_colors) {
    if (def.groups.has(group)) return color;
  }
  return "";
}

/// Gives each node type a symbol as it is first seen: a letter of its own name, if one is free.
class Legend {
 public:
  const std::string& symbol(const NodeDef& def) {
    // `try_emplace` leaves a known type's entry alone, so a type keeps its symbol over the whole
    // map. References into a `std::map` stay valid as it grows.
    auto [entry, is_new] = symbols_.try_emplace(def.name);
    if (is_new) entry->second = colorize(color_of(def), cat(take_letter(def)));
    return entry->second;
  }

  void append_to(std::vector<std::string>& rows) const {
    for (const auto& [name, symbol] : symbols_) rows.push_back(cat(symbol, ' ', name));
  }

 private:
  char take_letter(const NodeDef& def) {
    // Tries the name after its colon, then the spare symbols: `default:stone` gets `s`, or `t` if
    // that is taken. A name without a colon is used whole. Characters that were never free, such
    // as `_`, are passed over.
    for (const char letter : cat(def.name.substr(def.name.find(':') + 1), spare_symbols)) {
      if (const std::size_t place = free_.find(letter); place != std::string::npos) {
        free_.erase(place, 1);
        return letter;
      }
    }
    // Once all 66 symbols are given out, further types share this one.
    return '!';
  }

  std::string free_{spare_symbols};
  std::map<std::string, std::string> symbols_;
};

/// Just below the roof, for somebody indoors.
int view_height(const Map& map, NodePos feet) {
  // Climbs until the node above is walkable or the limit is reached. With feet at 10 and a ceiling
  // at 14 the view is from 13; under open sky it is from 26.
  int height = 1;
  while (height < height_seen && !map.def_at(feet.above(height + 1)).walkable) ++height;
  return feet.y + height;
}

std::string column_symbol(const Map& map, NodePos top, Legend& legend) {
  // Tells a column of mere air from one that is not loaded; a single loaded node is enough for the
  // dot.
  bool is_loaded = false;
  for (int depth = 0; depth <= depth_seen; ++depth) {
    const Node node = map.get(top.below(depth));
    is_loaded |= !node.is_ignore();
    if (const NodeDef& def = map.types().def(node); def.drawtype != DrawType::airlike)
      return legend.symbol(def);
  }
  return is_loaded ? "." : "?";
}

}  // namespace

std::vector<std::string> map_view(const Engine& engine, Player player, int radius) {
  const NodePos centre = round_to_node(player.pos());
  const int top = view_height(engine.map, centre);
  // Spans the same heights that `column_symbol` searches, so an object above the view or too far
  // below it is not listed.
  const Box seen{{centre.x - radius, top - depth_seen, centre.z - radius},
                 {centre.x + radius, top, centre.z + radius}};

  // Marks are keyed at height `top`, whatever the object's own height, so that the drawing loop
  // finds them by column.
  std::map<NodePos, std::string> marks{{{centre.x, top, centre.z}, colorize("#FFFF00", "@")}};
  std::vector<std::string> sightings;
  for (const ObjectRef object : engine.objects.all()) {
    const NodePos pos = round_to_node(object.pos());
    if (object == player || !seen.contains(pos)) continue;
    const std::string mark = colorize("#FF5FAF", object.is_player() ? "&" : "*");
    // `emplace` does not replace: the player's own mark stays, and of several objects in a column
    // the first is drawn. Each of them still gets its line among the sightings.
    marks.emplace(NodePos{pos.x, top, pos.z}, mark);
    sightings.push_back(cat(mark, " #", object.id(), ' ',
                            object.is_player() ? object.player().name() : object.entity_name(), " at ", pos));
  }

  Legend legend;
  std::vector<std::string> rows;
  // Rows run from the highest z down, which puts +z at the top.
  for (int z = seen.max.z; z >= seen.min.z; --z) {
    std::vector<std::string> cells;
    for (int x = seen.min.x; x <= seen.max.x; ++x) {
      const auto mark = marks.find({x, top, z});
      cells.push_back(mark != marks.end() ? mark->second : column_symbol(engine.map, {x, top, z}, legend));
    }
    rows.push_back(join(cells, " "));
  }
  rows.push_back(
      cat("@ ", player.name(), " at ", centre, "; +z is up, +x is right; . nothing in sight, ? not loaded"));
  legend.append_to(rows);
  rows.insert(rows.end(), sightings.begin(), sightings.end());
  return rows;
}

}  // namespace loam
