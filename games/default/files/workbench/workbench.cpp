/*
 * Registers the workbench node, its hammer and their recipes, and runs the form that players see.
 * A new bench gets its lists and the crafting page; button presses then come back through
 * receive_fields, which stores another page in the node. Closing the form drops what lies in the
 * working slots, while digging the bench drops its storage as well.
 */
#include "games/default/files/workbench/workbench.h"

#include "games/default/files/default/forms.h"
#include "games/default/files/default/sounds.h"

namespace loam {
namespace {

constexpr int storage_slots = 27;

}  // namespace

Workbench::Workbench(Builtin& builtin) : Services(builtin) {
  const Tile top = "workbench_top.png", side = "workbench_sides.png", front = "workbench_front.png";
  // The callbacks keep this object's address, so it must stay in place for as long as the node
  // type is in use. The cut shapes are a member and therefore exist before this body runs.
  builtin.register_node(
      "workbench:workbench",
      {
          .description = "Workbench",
          .groups = {{"cracky", 2}, {"choppy", 2}, {"oddly_breakable_by_hand", 1}, {"flammable", 2}},
          .tiles = {top, top, side, side, front, front},
          .paramtype2 = ParamType2::facedir,
          .sounds = node_sound_wood_defaults(),
          .on_construct = [this](NodePos pos) { construct(pos); },
          .on_timer = [this](NodePos pos, double) { return repair(pos); },
          .after_dig_node = [this](const Dig& dug) { spill(dug); },
          .on_receive_fields = [this](const NodeFormAnswer& answer) { receive_fields(answer); },
          .inventory = inventory_rules(),
      });
  // A use handler that does nothing keeps the hammer from digging.
  builtin.register_tool("workbench:hammer", {
                                                .description = "Hammer",
                                                .inventory_image = "workbench_hammer.png",
                                                .on_use = [](const Use&) { return NewWielded(); },
                                            });

  // Two rows of two, so four pieces of wood make a bench.
  const std::vector<std::string> planks(2, "group:wood");
  recipes.add_shaped({"workbench:workbench", {planks, planks}});
  recipes.add_shaped(
      {"workbench:hammer",
       {{"default:steel_ingot", "group:stick", "default:steel_ingot"}, {"", "group:stick", ""}}});
  recipes.add_fuel({"workbench:workbench", 30});
}

void Workbench::construct(NodePos pos) {
  const Inventory inventory = map.inventory(pos);
  for (const std::string_view list : {"craft", "tool", "hammer"}) inventory.set_size(list, 1);
  // One slot per shape, so that a slot number in "forms" also indexes the shape definitions.
  inventory.set_size("forms", static_cast<int>(shapes_.defs.size()));
  inventory.set_size("storage", storage_slots);
  map.meta(pos).set("infotext", "Workbench");
  set_formspec(pos, Page::crafting);
}

// The page is stored in the node's metadata, so switching it changes the bench itself and not just
// the view of the player who pressed the button.
void Workbench::set_formspec(NodePos pos, Page page) {
  constexpr Rect upper_button{0.2, 0.8, 1.5, 1}, lower_button{0.2, 2.1, 1.5, 1};
  const SlotOwner bench = SlotOwner::this_node();
  Form form;
  switch (page) {
    // This page uses the viewer's own "craft" list. The bench has another list of the same name,
    // which the saw page shows.
    case Page::crafting:
      form = workstation_form("formspec_workbench_crafting.png")
                 .button(upper_button, "creating", "")
                 .image(upper_button, "workbench_saw.png")
                 .button(lower_button, "anvil", "")
                 .image(lower_button, "workbench_anvil.png")
                 .list(SlotOwner::viewer(), "craft", {2, 0.5, 3, 3})
                 .list(SlotOwner::viewer(), "craftpreview", {6.05, 1.5});
      break;
    case Page::saw:
      form = workstation_form("formspec_workbench_creating.png")
                 .button(upper_button, "back", "< Back")
                 .image(lower_button, "workbench_saw.png")
                 .list(bench, "craft", {2, 1.5})
                 .list(bench, "forms", {4, 0.5, 4, 3});
      break;
    case Page::anvil:
      form = workstation_form("formspec_workbench_anvil.png")
                 .button(upper_button, "back", "< Back")
                 .image(lower_button, "workbench_anvil.png")
                 .list(bench, "tool", {2.5, 1.5})
                 .list(bench, "hammer", {5.5, 1.5})
                 .image({5.5, 1.5}, "hammer_layout.png");
      break;
  }
  map.meta(pos).set("formspec", form.layout());
}

void Workbench::receive_fields(const NodeFormAnswer& answer) {
  // Buttons are looked at before "quit", so an answer that carries both turns the page and leaves
  // the items in the bench.
  if (answer.fields.has("back")) {
    set_formspec(answer.pos, Page::crafting);
  } else if (answer.fields.has("creating")) {
    set_formspec(answer.pos, Page::saw);
  } else if (answer.fields.has("anvil")) {
    set_formspec(answer.pos, Page::anvil);
  } else if (answer.fields.has("quit") && answer.sender) {
    clear_away(answer.pos, answer.sender);
  }
}

// Whoever closes the form clears the bench for everybody.
void Workbench::clear_away(NodePos pos, Player player) {
  // The player's own grid is included because the crafting page lays items there and not in the
  // bench. The bench's "storage" is left alone.
  builtin.drop_list(player.inventory(), "craft", {}, pos.centre());
  const Inventory inventory = map.inventory(pos);
  for (const std::string_view list : {"craft", "tool", "hammer"})
    builtin.drop_list(inventory, list, {}, pos.centre());
  // Must follow the dropping, since the offers depend on what is left in "craft".
  get_output(inventory);
}

// The list "forms" only holds offers.
void Workbench::spill(const Dig& dug) {
  // The node has already been dug, so its contents come from the metadata saved with the dig.
  for (const auto& [list, slots] : dug.old_metadata.lists) {
    // Dropping the offers would hand out pieces that nobody paid for, on top of the blocks they
    // would be cut from.
    if (list == "forms") continue;
    for (const ItemStack& stack : slots) builtin.item_drop(stack, {}, dug.pos.centre());
  }
}

}  // namespace loam
