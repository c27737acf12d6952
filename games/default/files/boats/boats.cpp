/*
 * Registers the boat as entity, item, recipe and fuel, and puts an entity on the water when the
 * item is placed. Each boat keeps a reference to the Boats object for its water test, and the
 * item's callback holds it too, so it has to outlive them.
 */
#include "games/default/files/boats/boats.h"

#include "games/default/files/boats/boat.h"

namespace loam {

Boats::Boats(Builtin& builtin, Creative& creative, PlayerApi& player_api)
    : Services(builtin), creative_(creative) {
  builtin.register_entity<Boat>(boat_name,
                                {.physical = true,
                                 .collision_box = {{-0.5, -0.4, -0.5}, {0.5, 0.3, 0.5}},
                                 .visual = Visual::mesh,
                                 .mesh = "boat.x",
                                 .textures = {"default_acacia_wood.png"}},
                                builtin, *this, player_api);
  builtin.register_craftitem(boat_name, {
                                            .description = "Boat",
                                            .groups = {{"rail", 1}, {"flammable", 2}},
                                            .inventory_image = "boats_inventory.png",
                                            .stack_max = 1,
                                            .liquids_pointable = true,
                                            .on_place = [this](const Use& use) { return launch(use); },
                                        });
  const std::string wood = "group:wood";
  recipes.add_shaped({boat_name, {{wood, "", wood}, {wood, wood, wood}}});
  recipes.add_fuel({boat_name, 20});
}

// Works on its own copy of the use and returns that stack. One boat is taken off only after the
// entity exists, so a failed launch costs nothing.
NewWielded Boats::launch(Use use) {
  if (auto stack = builtin.forward_rightclick(use)) return stack;
  if (!use.pointed.is_node() || !is_water(use.pointed.under)) return use.stack;
  // Half a node up is the water's top face, the height at which float_or_sink holds a floating
  // boat.
  if (const ObjectRef boat = objects.add_entity(use.pointed.under.centre().raised(0.5), boat_name)) {
    boat.set_yaw(use.user.look_horizontal());
    if (!creative_.is_free_for(use.user.name())) use.stack.take();
  }
  return use.stack;
}

}  // namespace loam
