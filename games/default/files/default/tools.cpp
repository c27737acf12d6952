/*
 * Registers the picks, shovels, axes and swords from one table, and the fishing pole by itself.
 * Each row joins a shape and a material, which supply names, dig group and level, with the numbers
 * that belong to that pair alone. register_base_tools walks the table and has capabilities turn
 * each row into what the engine needs for digging and fighting. The pole has no capabilities and
 * does its work in cast_line when used.
 */
#include "games/default/files/default/catalogue.h"

namespace loam {
namespace {

struct ToolShape {
  std::string_view name, title;
  /// Empty for one that only hits.
  std::string_view digs;
  // Turns the picture by 90 degrees in the hand, while the inventory picture stays upright.
  bool held_sideways = false;
};

struct ToolMaterial {
  std::string_view name, title;
  // The highest level group that a tool of this material can dig.
  int max_level;
  bool flammable = false;
};

struct Tool {
  // The rows refer to the shape and material objects and do not copy them, so those must be
  // constants that live as long as the table.
  const ToolShape& shape;
  const ToolMaterial& material;
  double punch_interval;
  int drop_level, damage;
  /// Seconds for the ratings 1, 2 and 3.
  std::array<std::optional<double>, 3> times;
  // Stays 0 for swords, whose rows end after the damage.
  int uses = 0;
};

constexpr ToolShape pick{"pick", "Pickaxe", "cracky"};
constexpr ToolShape shovel{"shovel", "Shovel", "crumbly", true};
constexpr ToolShape axe{"axe", "Axe", "choppy"};
constexpr ToolShape sword{"sword", "Sword"};

constexpr ToolMaterial wood{"wood", "Wooden", 1, true};
constexpr ToolMaterial stone{"stone", "Stone", 1};
constexpr ToolMaterial steel{"steel", "Steel", 2};
constexpr ToolMaterial gold{"gold", "Gold", 3};
constexpr ToolMaterial diamond{"diamond", "Diamond", 3};

// Marks a rating that the tool cannot dig at all: the wooden pick has no time for cracky 1 or 2.
constexpr std::nullopt_t never = std::nullopt;

// The values that break the pattern of their row or column are meant.
// clang-format off
constexpr Tool tools[] = {
    {pick,   wood,    1.2, 0, 2, {never, never, 2.5},  20},
    {pick,   stone,   1.3, 0, 3, {never, 2.5,   2.0},  40},
    {pick,   steel,   1.0, 1, 4, {4.0,   2.0,   1.75}, 40},
    {pick,   gold,    0.9, 3, 4, {2.4,   1.8,   1.5},  40},
    {pick,   diamond, 0.9, 3, 5, {2.0,   1.5,   1.0},  60},
    {shovel, wood,    1.2, 0, 2, {3.0,   2.5,   2.0},  20},
    {shovel, stone,   1.4, 0, 2, {2.0,   1.75,  2.0},  40},
    {shovel, steel,   1.1, 1, 3, {1.8,   1.5,   1.75}, 60},
    {shovel, gold,    1.0, 3, 3, {1.5,   1.2,   1.5},  40},
    {shovel, diamond, 1.0, 1, 4, {1.3,   1.5,   1.0},  60},
    {axe,    wood,    1.0, 0, 2, {never, 4.0,   3.0},  20},
    {axe,    stone,   1.2, 0, 3, {3.5,   2.5,   1.75}, 40},
    {axe,    steel,   1.0, 1, 4, {3.25,  2.0,   1.5},  40},
    {axe,    gold,    0.9, 1, 5, {3.0,   1.75,  1.25}, 40},
    {axe,    diamond, 0.9, 1, 6, {2.5,   1.5,   1.0},  60},
    {sword,  wood,    1.0, 0, 3},
    {sword,  stone,   1.2, 0, 4},
    {sword,  steel,   0.8, 1, 6},
    {sword,  gold,    0.7, 1, 7},
    {sword,  diamond, 0.7, 1, 8},
};
// clang-format on

ToolCapabilities capabilities(const Tool& tool) {
  ToolCapabilities result{
      .full_punch_interval = tool.punch_interval,
      .max_drop_level = tool.drop_level,
      .damage_groups = {{"fleshy", tool.damage}},
  };
  // A sword digs nothing, so it gets no dig entry and its empty times and uses are never read.
  if (!tool.shape.digs.empty()) {
    result.groupcaps = {{std::string(tool.shape.digs), tool.times, tool.uses, tool.material.max_level}};
  }
  return result;
}

constexpr int casts_per_fish = 8;
/// The 65th cast wears the pole out.
constexpr int wear_per_cast = 66000 / 65;

NewWielded cast_line(Engine& engine, Use use) {
  // There are no fish in river water.
  if (!use.pointed.is_node() || !contains(engine.map.name_at(use.pointed.under), "default:water")) return {};
  // The catch is a matter of chance, but the wear below is due on every cast into water.
  if (engine.random.one_in(casts_per_fish)) use.user.inventory().add("main", "default:fish_raw");
  // The wear per cast is 1015 in whole numbers. After 64 casts it comes to 64960, and the 65th
  // would make it 65975, past the 65535 that a stack can hold.
  use.stack.add_wear(wear_per_cast);
  return use.stack;
}

}  // namespace

void register_base_tools(Builtin& builtin) {
  for (const Tool& tool : tools) {
    // Picture and item put the two words in opposite order: default_tool_woodpick.png belongs to
    // default:pick_wood.
    const std::string image = cat("default_tool_", tool.material.name, tool.shape.name, ".png");
    builtin.register_tool(cat("default:", tool.shape.name, "_", tool.material.name),
                          {
                              .description = cat(tool.material.title, " ", tool.shape.title),
                              .groups = tool.material.flammable ? Groups{{"flammable", 2}} : Groups{},
                              .inventory_image = image,
                              .wield_image = tool.shape.held_sideways ? cat(image, "^[transformR90") : "",
                              .tool_capabilities = capabilities(tool),
                              .break_sound = "default_tool_breaks",
                          });
  }
  // Without liquids_pointable the pointer would pass through water and cast_line would never be
  // given a water node.
  builtin.register_tool("default:pole",
                        {
                            .description = "Fishing Pole",
                            .inventory_image = "default_tool_fishing_pole.png",
                            .liquids_pointable = true,
                            .on_use = [&builtin](const Use& use) { return cast_line(builtin.engine, use); },
                        });
}

}  // namespace loam
