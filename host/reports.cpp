/*
 * Turns nodes, players, entities, items and recipes into JSON for commands and scripts. Small
 * helpers convert the parts that several reports share, such as positions, fields and inventories.
 * Recipes of all kinds are first brought into one common form, so that their reports have the same
 * keys. Since `Json` keeps insertion order, the order written here is also the order of the keys
 * in the output.
 */
#include "host/reports.h"

#include <algorithm>

namespace loam {
namespace {

// In the order of `ItemKind` and of `Recipe`'s alternatives.
constexpr std::string_view item_kind_names[] = {"none", "node", "craft", "tool"};
// Indexed by `recipe.index()`, so a new alternative needs its name at the same place.
constexpr std::string_view recipe_kind_names[] = {"shaped", "shapeless", "cooking", "fuel"};

// Three numbers in braces make a JSON array. The reports below use braces around pairs that begin
// with a string, which make an object instead.
Json point_report(Vec3 point) { return {point.x, point.y, point.z}; }

Json fields_report(const Fields& fields) {
  // Starts as an object, so that no fields give {} and not null.
  Json report = Json::object();
  for (const auto& [name, text] : fields) report[name] = text;
  return report;
}

Json lists_report(const InventoryLists& lists) {
  Json report = Json::object();
  for (const InventoryLists::List& list : lists) {
    Json& items = report[list.name];
    // One text for each slot in order, so the place in the array tells the slot.
    for (const ItemStack& stack : list.slots) items.push_back(stack.to_string());
  }
  return report;
}

// An element goes by its name, or by its id when it has no name or an earlier one has taken it.
// Two elements named bar with the ids 3 and 5 appear as "bar" and "5", and neither overwrites the
// other.
Json hud_report(Player player) {
  Json report = Json::object();
  for (const auto& [id, element] : player.hud_elements()) {
    const bool goes_by_name = !element.name.empty() && !report.contains(element.name);
    report[goes_by_name ? element.name : cat(static_cast<int>(id))] = {{"number", element.number},
                                                                       {"text", strip_colors(element.text)}};
  }
  return report;
}

// Null for an object that is not drawn as an item. Otherwise `wield_item` names the item, and the
// first texture does so only when that is empty.
Json shown_item(const ObjectProperties& properties, const ItemTypes& types) {
  if (properties.visual != Visual::item) return nullptr;
  const bool by_texture = properties.wield_item.empty() && !properties.textures.empty();
  return types.stack(by_texture ? properties.textures.front() : properties.wield_item).to_string();
}

// The common form of a recipe's inputs, with the cells row by row.
struct RecipeInputs {
  std::vector<std::string> cells;
  /// 0 where their places do not matter.
  std::size_t width = 0;
  // Stays 0 for shaped and shapeless recipes, which set no time.
  double time = 0;
};

// Finds the widest row first, since every shorter one is filled up to it with empty cells. The
// rows {a, b} and {c} give the width 2 and the cells a, b, c and an empty one, so cell i lies in
// row i / 2.
RecipeInputs inputs_of(const ShapedRecipe& recipe) {
  RecipeInputs inputs;
  for (const auto& row : recipe.rows) inputs.width = std::max(inputs.width, row.size());
  for (const auto& row : recipe.rows) {
    inputs.cells.insert(inputs.cells.end(), row.begin(), row.end());
    inputs.cells.insert(inputs.cells.end(), inputs.width - row.size(), "");
  }
  return inputs;
}
RecipeInputs inputs_of(const ShapelessRecipe& recipe) { return {recipe.inputs}; }
RecipeInputs inputs_of(const CookingRecipe& recipe) { return {{recipe.input}, 0, recipe.time}; }
RecipeInputs inputs_of(const FuelRecipe& recipe) { return {{recipe.input}, 0, recipe.time}; }

// Overload resolution prefers this plain function to the template below, which would not do for a
// fuel, as that has no output to name.
std::string_view output_text(const FuelRecipe&) { return ""; }
// The view points into the recipe, which has to outlive it.
std::string_view output_text(const auto& recipe) { return recipe.output; }

}  // namespace

// Light and timer may be absent and are then null. The timer is given as the time left, not below
// 0: a timeout of 5 with 3.5 elapsed gives 1.5.
Json node_report(Map& map, NodePos pos) {
  const Metadata metadata = map.meta(pos).copy();
  const auto light = map.light(pos);
  const auto timer = map.timer(pos);
  return {{"name", map.name_at(pos)},
          {"param2", map.get(pos).param2},
          {"light", light ? Json(*light) : Json()},
          {"fields", fields_report(metadata.fields)},
          {"lists", lists_report(metadata.lists)},
          {"timer", timer ? Json(std::max(timer->timeout - timer->elapsed, 0.0)) : Json()}};
}

// The wielded slot counts from 1, as in the `wield` command, and `attached` is the parent's id or
// null.
Json player_report(Player player) {
  const MovementFactors factors = player.movement_factors();
  return {{"name", player.name()},
          {"id", player.id()},
          {"pos", point_report(player.pos())},
          {"hp", player.hp()},
          {"breath", player.breath()},
          {"wield", player.wield_index() + 1},
          {"lists", lists_report(player.inventory().lists())},
          {"attributes", fields_report(player.attributes())},
          {"physics", {{"speed", factors.speed}, {"jump", factors.jump}, {"gravity", factors.gravity}}},
          {"attached", player.parent() ? Json(player.parent().id()) : Json()},
          {"animation", player.animation().name},
          {"hud", hud_report(player)}};
}

// An object without an entity behind it gets an empty `saved`.
Json entity_report(ObjectRef object, const ItemTypes& types) {
  return {{"id", object.id()},
          {"name", object.entity_name()},
          {"pos", point_report(object.pos())},
          {"velocity", point_report(object.velocity())},
          {"item", shown_item(object.properties(), types)},
          {"saved", object.entity() ? object.entity()->snapshot() : ""}};
}

// The kind serves as an index into the names above, so the two have to keep the same order.
Json item_report(const ItemDef& def) {
  Json groups = Json::object();
  for (const auto& [name, rating] : def.groups) groups[name] = rating;
  return {{"name", def.name},
          {"kind", item_kind_names[static_cast<std::size_t>(def.kind)]},
          {"description", strip_colors(def.description)},
          {"groups", groups},
          {"stack_max", def.stack_max},
          {"light", def.light_source}};
}

Json recipe_report(const Recipe& recipe, const ItemTypes& types) {
  RecipeInputs inputs = std::visit([](const auto& kind) { return inputs_of(kind); }, recipe);
  // Cells get the names that `types` resolves them to, so a script sees those and not the recipe's
  // own spelling. The filling cells pass through here too.
  for (std::string& cell : inputs.cells) cell = std::string(types.resolve(cell));
  return {{"kind", recipe_kind_names[recipe.index()]},
          {"output", output_of(recipe, types).to_string()},
          {"inputs", inputs.cells},
          {"width", inputs.width},
          {"time", inputs.time}};
}

// A fuel arrives here as an empty text, the others as the text of their output.
ItemStack output_of(const Recipe& recipe, const ItemTypes& types) {
  return types.stack(std::visit([](const auto& kind) { return output_text(kind); }, recipe));
}

}  // namespace loam
