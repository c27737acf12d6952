// The commands that only look.
#include <algorithm>
#include <map>

#include "host/commands.h"
#include "host/descriptions.h"
#include "host/map_view.h"
#include "host/reports.h"

namespace loam {
namespace {

constexpr int default_map_radius = 12;
// A radius r shows 2r + 1 cells each way, so 100 makes 201 rows of 201 cells.
constexpr int max_map_radius = 100;

/// Loads or generates the land to be looked at, once it is clear that no word is left over.
Map& emerged(Console& console, const Arguments& arguments, const Box& box) {
  arguments.finish();
  Engine& engine = console.engine;
  // `map` is a part of the engine, so the reference returned below outlives this call.
  require(engine.run_guarded([&] { engine.map.emerge_now(box); }));
  return engine.map;
}

Json node(Console& console, Arguments& arguments) {
  // Positions and boxes must be taken before `emerged`, which finishes the arguments.
  const NodePos pos = arguments.node_pos();
  // A box with the same corner twice holds just that node.
  return node_report(emerged(console, arguments, {pos, pos}), pos);
}

Json player(Console& console, Arguments& arguments) {
  arguments.finish();
  // `client` throws when there is no current player, so no report is made of nobody.
  return player_report(console.client().player());
}

Json objects(Console& console, Arguments& arguments) {
  arguments.finish();
  Json reports = Json::array();
  // The list is filled from inside the guarded call, which itself gives back only how it went. If
  // it failed, `require` keeps a partial list from being returned.
  require(console.engine.run_guarded([&] {
    for (const ObjectRef object : console.engine.objects.all()) {
      if (!object.is_player()) reports.push_back(entity_report(object, console.engine.types));
    }
  }));
  return reports;
}

Json count(Console& console, Arguments& arguments) {
  const Box box = arguments.box();
  const Map& map = emerged(console, arguments, box);
  // Counting by id costs one increment for each node, however large the box; names are looked up
  // afterwards, once for each id that occurred. The ids serve as indexes, so the vector needs a
  // place for every id in the map.
  std::vector<int> by_id(map.types().id_count());
  for (const NodePos pos : box) ++by_id[static_cast<std::size_t>(map.get(pos).id)];

  std::map<std::string, int> by_name;
  for (std::size_t id = 0; id < by_id.size(); ++id) {
    // Adding rather than assigning keeps the sum right should two ids share a name. The ordered
    // map gives the names in alphabetical order.
    if (by_id[id] > 0) by_name[map.types().def(static_cast<ContentId>(id)).name] += by_id[id];
  }
  return by_name;
}

Json find(Console& console, Arguments& arguments) {
  const std::string name = arguments.word();
  const Box box = arguments.box();
  Json found = Json::array();
  // Each position becomes an array of three numbers, the shape that `describe_positions` prints as
  // one position.
  for (const NodePos pos : emerged(console, arguments, box).find_in(box, name))
    found.push_back({pos.x, pos.y, pos.z});
  return found;
}

Json item(Console& console, Arguments& arguments) {
  const std::string name = arguments.word();
  arguments.finish();
  const ItemDef* def = console.engine.types.find(name);
  if (!def) throw CommandError(cat("there is no item ", quote_text(name), "; `items` lists the names"));
  return item_report(*def);
}

Json items(Console& console, Arguments& arguments) {
  arguments.finish();
  std::vector<std::string> names;
  for (const ItemDef* def : console.engine.types.all()) names.push_back(def->name);
  // Sorts copies of the names and leaves the order of the item types alone.
  std::sort(names.begin(), names.end());
  return names;
}

Json recipes(Console& console, Arguments& arguments) {
  const ItemTypes& types = console.engine.types;
  std::optional<std::string> wanted;
  // Without a name `wanted` stays unset and every recipe is reported, fuels too. The word is
  // resolved first, because it is compared with the name of the output stack.
  if (arguments.has_more()) wanted = std::string(types.resolve(arguments.word()));
  arguments.finish();

  Json reports = Json::array();
  for (const Recipe& recipe : console.engine.recipes.all()) {
    // A fuel makes nothing, not even the empty hand.
    const ItemStack output = output_of(recipe, types);
    if (!wanted || (!output.empty() && output.name() == *wanted))
      reports.push_back(recipe_report(recipe, types));
  }
  return reports;
}

Json map(Console& console, Arguments& arguments) {
  // The range is checked here, before the work of drawing, which grows with the square of the
  // radius.
  const int radius = arguments.has_more() ? arguments.integer(0, max_map_radius) : default_map_radius;
  arguments.finish();
  std::vector<std::string> rows = map_view(console.engine, console.client().player(), radius);
  // `map_view` colours its symbols in any case, so the codes are taken out here for an output that
  // cannot show them.
  if (!console.output.takes_colors()) std::transform(rows.begin(), rows.end(), rows.begin(), strip_colors);
  return rows;
}

// In each row the function that makes the result and the one that describes it must agree on the
// shape of the JSON. The parameters are more than a label: words such as `BOX` in them decide
// which explanations the help adds.
constexpr Command look_table[] = {
    {"node", "X Y Z", "a node with its light, fields, lists and timer", node, describe_node},
    {"player", "", "the current player", player, describe_player},
    {"objects", "", "the active entities", objects, describe_entities},
    {"count", "BOX", "how many nodes of each type a box holds", count, describe_counts},
    {"find", "NAME BOX", "where the nodes of a name, or of group:G, are", find, describe_positions},
    {"item", "NAME", "an item type", item, describe_item},
    {"items", "", "the names of all item types", items, describe_names},
    {"recipes", "[NAME]", "all recipes, or those that make an item", recipes, describe_recipes},
    {"map", "[RADIUS]", "the land around you, from above", map, describe_lines},
};

}  // namespace

// The table has static storage, so the span, and references to its commands, stay valid while the
// program runs.
std::span<const Command> look_commands() { return look_table; }

}  // namespace loam
