// The plain rail, and those that a circuit switches.
#include "games/default/files/carts/cart.h"
#include "games/default/files/carts/carts.h"
#include "games/default/files/default/sounds.h"

namespace loam {
namespace {

/// Every rail of the game is of this kind, so they all join.
constexpr int common_rail_kind = 1;
// Written to the metadata field, which holds tenths, so 0.5 there stands for an acceleration of 5.
constexpr double boost = 0.5;

struct SwitchedRail {
  std::string_view name, description, tile_suffix;
  /// What it tells a cart; one that has nothing to tell while it is on boosts the cart instead.
  std::string_view when_on, when_off;
};

// The brake rail, for example, writes -0.3 when its circuit turns on, an acceleration of -3, and 0
// when it turns off.
constexpr SwitchedRail switched_rails[] = {
    {"carts:powerrail", "Powered Rail", "_pwr", "", "0"},
    {"carts:brakerail", "Brake Rail", "_brk", "-0.3", "0"},
    {"carts:startstoprail", "Start-stop rail", "_ss", "", rail_halt},
};

void add_rail_recipes(Recipes& recipes) {
  const std::string steel = "default:steel_ingot", gold = "default:gold_ingot", stick = "group:stick";
  const std::string torch = "lumicors_torch:lumicor_torch_on";
  recipes.add_shaped({"carts:rail 16", {{steel, "", steel}, {steel, stick, steel}, {steel, "", steel}}});
  recipes.add_shaped({"carts:powerrail 6", {{gold, "", gold}, {gold, stick, gold}, {gold, wire_item, gold}}});
  recipes.add_shaped(
      {"carts:brakerail 6", {{steel, steel, steel}, {steel, stick, steel}, {steel, steel, steel}}});
  recipes.add_shaped(
      {"carts:startstoprail 2", {{steel, stick, steel}, {steel, torch, steel}, {steel, stick, steel}}});
}

}  // namespace

void Carts::register_rails() {
  register_rail("carts:rail", {.description = "Rail", .groups = get_rail_groups(), .tiles = rail_tiles("")});
  for (const SwitchedRail& rail : switched_rails) {
    const auto tell = [this](std::string_view order) {
      // `order` is a view that outlives this loop inside the handler. That works because it points
      // into string literals; text built at run time would have to be captured as a string.
      return [this, order](const Signal& signal) {
        // A boost also nudges the carts on the rail, while the line below only changes what the
        // metadata says.
        if (order.empty()) return boost_rail(signal.pos, boost);
        map.meta(signal.pos).set(rail_acceleration_field, order);
      };
    };
    register_rail(rail.name,
                  {
                      .description = std::string(rail.description),
                      .groups = get_rail_groups(),
                      .tiles = rail_tiles(rail.tile_suffix),
                      .extensions = {CircuitRole{.effector = Effector{.action_on = tell(rail.when_on),
                                                                      .action_off = tell(rail.when_off)}}},
                  });
  }
  add_rail_recipes(recipes);
}

// Sets what makes a node a rail and overwrites those fields if the caller filled them in. The
// selection box, the sounds and the inventory image are defaults, used only where the caller left
// them out.
void Carts::register_rail(std::string_view name, NodeDef def) {
  def.drawtype = DrawType::raillike;
  def.carries_light = true;
  def.sunlight_propagates = true;
  def.is_ground_content = false;
  def.walkable = false;
  // From -0.5 up to -7/16, so the box is a sixteenth of a node high.
  if (!def.selection_box) def.selection_box = FixedBoxes{{{{-0.5, -0.5, -0.5}, {0.5, -7 / 16.0, 0.5}}}};
  if (!def.sounds) def.sounds = node_sound_metal_defaults();
  // The first tile serves as the icon, so a caller has to list the straight piece first. A wield
  // image given without an inventory image is replaced too.
  if (def.inventory_image.empty() && !def.tiles.empty())
    def.inventory_image = def.wield_image = def.tiles[0].name;
  builtin.register_node(name, std::move(def));
}

// The group "rail" is what `Track` recognises rails by; a node without it is no rail to a cart,
// whatever its drawtype.
Groups Carts::get_rail_groups(const Groups& extra) {
  const Groups groups{{"dig_immediate", 2},
                      {"falling_node", 1},
                      {"rail", 1},
                      {std::string(rail_kind_group), common_rail_kind}};
  return groups.with(extra);
}

std::vector<Tile> Carts::rail_tiles(std::string_view suffix) {
  std::vector<Tile> tiles;
  // The order is fixed by the raillike drawtype, which picks a tile by its place in the list. The
  // suffix "_pwr" gives "carts_rail_straight_pwr.png" first.
  for (const char* piece : {"straight", "curved", "t_junction", "crossing"}) {
    tiles.emplace_back(cat("carts_rail_", piece, suffix, ".png"));
  }
  return tiles;
}

void Carts::boost_rail(NodePos pos, double amount) {
  // The field is set before the punch, so a cart that reads it on being woken finds the new
  // amount.
  map.meta(pos).set_number(rail_acceleration_field, amount);
  for (ObjectRef object : objects.within(pos.centre(), 0.5)) {
    // Other objects within half a node, such as players, are passed over.
    if (object.entity<Cart>()) object.punch({});
  }
}

}  // namespace loam
