/*
 * Registers the bow in its two states, the arrow item and the node whose look the flying arrow
 * takes. Using the bow swaps it for the loaded one without looking for an arrow; using or placing
 * the loaded one goes through `fire`, which asks `throwing_shoot_arrow` to launch and hands back
 * the unloaded bow. When the arrow hits something, `arrow_impact` deals the damage and leaves an
 * arrow item at that spot.
 */
#include "games/default/files/throwing/throwing.h"

#include "engine/items/ignores_node_forms.h"

namespace loam {
namespace {

constexpr auto unloaded_bow = "throwing:bow", loaded_bow = "throwing:bow_arrow";
constexpr auto arrow = "throwing:arrow", flying_arrow = "throwing:arrow_box";

constexpr double arrow_speed = 19, arrow_drag = -3;
constexpr int arrow_damage = 5;
// The integer division rounds down, so 385 shots together add no more than `max_wear`.
constexpr int wear_per_shot = max_wear / 385;

/// The flying arrow of older worlds.
class OldArrow : public Entity {
  void on_activate(std::string_view, double) override { object.remove(); }
};

/// Along the x axis, with the head at -x.
FixedBoxes arrow_shape() {
  // Measured in seventeenths of a node and scaled at the end: the tip at -8.5 comes to -0.5, the
  // very edge of the node.
  std::vector<Aabb> seventeenths = {
      {{-6.5, -1.5, -1.5}, {6.5, 1.5, 1.5}},
      {{-4.5, -2.5, -2.5}, {-3.5, 2.5, 2.5}},
      {{-8.5, -0.5, -0.5}, {-6.5, 0.5, 0.5}},
  };
  // Here x is the place along the shaft and y the distance from it both upwards and sideways.
  // `Vec2{8, 3}` thus gives four small cubes, at x = 8 with y and z each 3 or -3.
  for (const Vec2 feather : {Vec2{7, 2}, Vec2{8, 3}}) {
    for (const double y : {-feather.y, feather.y}) {
      for (const double z : {-feather.y, feather.y})
        seventeenths.push_back(Aabb::cube(0.5).moved({feather.x, y, z}));
    }
  }
  FixedBoxes shape;
  for (const Aabb& box : seventeenths) shape.boxes.push_back(box.scaled(1 / 17.0));
  return shape;
}

}  // namespace

Throwing::Throwing(Builtin& builtin, const Creative& creative) : Services(builtin), creative_(creative) {
  register_bows();
  register_arrow();
  builtin.register_entity<OldArrow>("throwing:arrow_entity", {.is_visible = false});
  // Items named `throwing:bow_0`, `throwing:bow_1` and `throwing:bow_2` turn into the loaded bow.
  for (const int stage : {0, 1, 2}) builtin.register_alias(cat("throwing:bow_", stage), loaded_bow);
}

void Throwing::register_bows() {
  builtin.register_tool(unloaded_bow,
                        {
                            .description = "Bow",
                            .inventory_image = "throwing_bow.png",
                            .on_use = [this](const Use& use) { return changed_into(loaded_bow, use.stack); },
                        });
  builtin.register_tool(loaded_bow, {
                                        .description = "Bow with arrow",
                                        .groups = {{"not_in_creative_inventory", 1}},
                                        .inventory_image = "throwing_bow_arrow.png",
                                        .on_use = [this](const Use& use) { return fire(use); },
                                        .on_place = [this](const Use& use) { return fire(use); },
                                        .extensions = {IgnoresNodeForms{}},
                                    });
  constexpr auto wood = "default:wood", string = "farming:string";
  recipes.add_shaped({unloaded_bow, {{"", wood, string}, {wood, "", string}, {"", wood, string}}});
}

void Throwing::register_arrow() {
  builtin.register_craftitem(arrow, {.description = "Arrow", .inventory_image = "throwing_arrow_inv.png"});
  builtin.register_node(
      flying_arrow, {
                        .groups = {{"not_in_creative_inventory", 1}},
                        .drawtype = DrawType::nodebox,
                        .tiles = {"throwing_arrow.png", "throwing_arrow.png", "throwing_arrow_back.png",
                                  "throwing_arrow_front.png", "throwing_arrow_2.png", "throwing_arrow.png"},
                        .node_box = arrow_shape(),
                    });
  recipes.add_shaped({cat(arrow, " 4"), {{"fire:flint_and_steel"}, {"default:stick"}, {"default:paper"}}});
}

// Makes a new stack, so the wear has to be copied over, or each loading would repair the bow.
ItemStack Throwing::changed_into(std::string_view name, const ItemStack& bow) const {
  ItemStack changed = types.stack(name);
  changed.set_wear(bow.wear());
  return changed;
}

// The bow comes back unloaded even if nothing flew. Wear is added only after a real shot, and not
// in creative mode.
ItemStack Throwing::fire(const Use& use) {
  ItemStack bow = changed_into(unloaded_bow, use.stack);
  if (throwing_shoot_arrow(use.user) && !creative_.is_enabled_for(use.user.name()))
    bow.add_wear(wear_per_shot);
  return bow;
}

bool Throwing::throwing_shoot_arrow(Player archer) {
  const Inventory inventory = archer.inventory();
  if (inventory.stack("main", archer.wield_index() + 1).name() != arrow) return false;
  const ObjectRef shot = builtin.item_throw(
      flying_arrow, archer,
      {.speed = arrow_speed, .acceleration = arrow_drag, .on_impact = [this](const Impact& impact) {
         arrow_impact(impact);
       }});
  // Nothing has been taken from the inventory yet, so a failed launch costs no arrow.
  if (!shot) return false;

  if (!creative_.is_free_for(archer.name())) inventory.remove("main", arrow);
  effects.play_sound("throwing_sound", {.pos = archer.pos(), .gain = 0.7, .max_hear_distance = 10});
  // The model's head points to -x, a quarter turn away from where a yaw of 0 looks. Three more
  // quarter turns bring it round to the archer's line of sight.
  shot.set_yaw(archer.look_horizontal() + 3 * pi / 2);
  return true;
}

// Without a thrower there is no strike, but the arrow item is still dropped.
void Throwing::arrow_impact(const Impact& impact) {
  if (impact.thrower) impact.strike(arrow_damage);
  builtin.spawn_item(impact.pos, arrow);
}

}  // namespace loam
