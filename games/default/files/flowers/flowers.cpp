/*
 * Registers flowers, mushrooms and the waterlily, along with aliases for their former names. The
 * constructor runs it all once: it picks the decorations that suit the map generator, then
 * registers aliases and nodes. Each kind fills in its own look and passes through wild_plant for
 * the shared traits. The waterlily alone has its own placement handler, because it goes on water.
 */
#include "games/default/files/flowers/flowers.h"

#include "games/default/files/default/sounds.h"

namespace loam {
namespace {

/// The measures are in sixteenths from the node's centre.
FlowerKind flower_kind(const char* name, const char* description, double half_width, double top,
                       const char* color) {
  // The box stands on the node's floor, at -8. A rose, with half width 2 and top 5, gets a box 4
  // sixteenths wide and 13 high.
  return {name,
          description,
          box_in_sixteenths({-half_width, -8, -half_width}, {half_width, top, half_width}),
          {{cat("color_", color), 1},
           {"flammable", 1},
           {"snappy", 3},
           {"flower", 1},
           {"flora", 1},
           {"attached_node", 1}}};
}

// clang-format off
std::vector<FlowerKind> flower_kinds() {
  return {
      flower_kind("rose",             "Rose",             2, 5,  "red"),
      flower_kind("tulip",            "Orange Tulip",     2, 3,  "orange"),
      flower_kind("dandelion_yellow", "Yellow Dandelion", 2, 4,  "yellow"),
      flower_kind("orchid",           "Blue Orchid",      2, 2,  "blue"),
      flower_kind("allium",           "Allium",           5, -1, "violet"),
      flower_kind("oxeye_daisy",      "White Oxeye",      5, -2, "white"),
  };
}

// Each old name leads straight to a current one, never to another old name. That is why
// "flowers:flower_dandelion_white" skips "flowers:dandelion_white", which is itself in the list.
constexpr std::pair<std::string_view, std::string_view> old_plant_names[] = {
    {"flowers:flower_rose",             "flowers:rose"},
    {"flowers:flower_tulip",            "flowers:tulip"},
    {"flowers:flower_dandelion_yellow", "flowers:dandelion_yellow"},
    {"flowers:flower_orchid",           "flowers:orchid"},
    {"flowers:flower_allium",           "flowers:allium"},
    {"flowers:flower_dandelion_white",  "flowers:oxeye_daisy"},
    {"flowers:dandelion_white",         "flowers:oxeye_daisy"},
    {"flowers:mushroom_spores_brown",   "flowers:mushroom_brown"},
    {"flowers:mushroom_spores_red",     "flowers:mushroom_red"},
    {"flowers:mushroom_fertile_brown",  "flowers:mushroom_brown"},
    {"flowers:mushroom_fertile_red",    "flowers:mushroom_red"},
    {"mushroom:brown_natural",          "flowers:mushroom_brown"},
    {"mushroom:red_natural",            "flowers:mushroom_red"},
};
// clang-format on

/// Adds what all of these plants have in common.
NodeDef wild_plant(NodeDef def) {
  // These four are set last and override whatever the caller put there, so a plant that should
  // differ has to be changed after this call.
  def.carries_light = true;
  def.walkable = false;
  def.buildable_to = true;
  def.sounds = node_sound_leaves_defaults();
  return def;
}

// `groups` holds only what sets one mushroom apart, and the common groups are added to it.
NodeDef mushroom_def(std::string description, std::string_view color, const Groups& groups, UseHandler eat) {
  return wild_plant({
      .description = std::move(description),
      .groups = groups.with({{"snappy", 3}, {"attached_node", 1}, {"flammable", 1}, {"food", 1}}),
      .inventory_image = cat("3dmushrooms_", color, "_inv.png"),
      .drawtype = DrawType::mesh,
      .tiles = {cat("3dmushrooms_", color, ".png")},
      .mesh = "3dmushrooms.obj",
      .selection_box = FixedBoxes{{{{-0.3, -0.5, -0.3}, {0.3, 0, 0.3}}}},
      .sunlight_propagates = true,
      .on_use = std::move(eat),
  });
}

}  // namespace

// The unnamed Default is not read, but asking for it means that the base module has to exist
// first. `datas` is filled before the body runs, as register_flowers goes through it.
Flowers::Flowers(Builtin& builtin, const Default&, const Creative& creative)
    : Services(builtin), datas(flower_kinds()), creative_(creative) {
  // The set for v6 goes by height and neighbours, the other one by biomes.
  if (engine.mapgen.kind() == GeneratorKind::v6) {
    register_mgv6_decorations();
  } else {
    register_decorations();
  }
  for (const auto& [old_name, name] : old_plant_names) builtin.register_alias(old_name, name);
  register_flowers();
  register_mushrooms();
  register_waterlily();
  register_spreading();
}

void Flowers::register_flowers() {
  for (const FlowerKind& kind : datas) {
    // The kind "rose" becomes the node "flowers:rose" with the picture "flowers_rose.png".
    const std::string image = cat("flowers_", kind.name, ".png");
    NodeDef flower{
        .description = kind.description,
        .groups = kind.groups,
        .inventory_image = image,
        .wield_image = image,
        .drawtype = DrawType::plantlike,
        .tiles = {image},
        .waving = true,
        .selection_box = FixedBoxes{{kind.selection_box}},
        .sunlight_propagates = true,
    };
    builtin.register_node(cat("flowers:", kind.name), wild_plant(std::move(flower)));
  }
}

void Flowers::register_mushrooms() {
  builtin.register_node("flowers:mushroom_red",
                        mushroom_def("Red Mushroom", "red", {}, builtin.item_eat(-5)));
  builtin.register_node("flowers:mushroom_brown",
                        mushroom_def("Brown Mushroom", "brown", {{"food_mushroom", 1}}, builtin.item_eat(1)));
}

void Flowers::register_waterlily() {
  constexpr auto image = "flowers_waterlily.png";
  // Water has to be pointable, or the click would pass through it and place_waterlily would never
  // see a source below. The pad is half a sixteenth thick, and its selection box is one sixteenth
  // narrower on each side.
  NodeDef lily{
      .description = "Waterlily",
      .groups = {{"snappy", 3}, {"flower", 1}, {"flammable", 1}},
      .inventory_image = image,
      .wield_image = image,
      .liquids_pointable = true,
      .drawtype = DrawType::nodebox,
      .tiles = {image},
      .predict_placement = false,
      .node_box = FixedBoxes{{box_in_sixteenths({-8, -8, -8}, {8, -7.5, 8})}},
      .selection_box = FixedBoxes{{box_in_sixteenths({-7, -8, -7}, {7, -7.5, 7})}},
      .paramtype2 = ParamType2::facedir,
      .floodable = true,
      .on_place = [this](const Use& use) { return place_waterlily(use); },
  };
  builtin.register_node("flowers:waterlily", wild_plant(std::move(lily)));
}

NewWielded Flowers::place_waterlily(Use use) {
  const NodePos under = use.pointed.under, pos = use.pointed.above;
  const NodeDef& ground = map.def_at(under);
  // Sneaking makes no difference here.
  if (ground.on_rightclick)
    return ground.on_rightclick({under, map.get(under), use.user, use.stack, use.pointed});
  // Flowing water is refused, and so are sources of other liquids, which lack the group "water".
  if (ground.liquid.type != LiquidType::source || !ground.groups.has("water")) return use.stack;

  const std::string name = use.user.name();
  // Protection is checked where the lily would go, not at the water below it.
  if (engine.protection.is_protected(pos, name)) {
    engine.chat_send_player(name, "Node is protected");
    engine.protection.record_violation(pos, name);
    return use.stack;
  }
  // The random param2 of 0 to 3 is a facedir, which turns the lily one of four ways about the
  // vertical axis.
  if (!map.def_at(pos).buildable_to || !map.set(pos, "flowers:waterlily", random.range(0, 3)))
    return use.stack;
  // Reached only after the lily has been set, so no refusal above costs the player an item.
  if (!creative_.is_enabled_for(name)) use.stack.take();
  return use.stack;
}

}  // namespace loam
