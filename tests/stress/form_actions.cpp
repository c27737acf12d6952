// Opening and answering forms, and moving items between the slots that they show.
#include "engine/server/form_layout.h"
#include "tests/stress/round.h"

namespace loam {
namespace {

/// Those of the open form, or else of the inventory, which this opens.
std::vector<FormElement> shown_elements(Round& round) {
  // Opening can fail, so the form is asked for again afterwards, and without one there are no
  // elements.
  if (!round.client().open_form()) round.client().open_inventory();
  const auto form = round.client().open_form();
  if (!form) return {};
  if (form->node) {
    round.note("form", round.engine().map.name_at(*form->node));
  } else {
    // Cuts the name at the first digit, bracket or minus, so that forms which differ only in a
    // position or number count as one: "chest(1,2,3)" becomes "chest".
    round.note("form", form->is_inventory ? "inventory"
                                          : form->name.substr(0, form->name.find_first_of("(-0123456789")));
  }
  return parse_form_layout(form->layout);
}

Fields some_answer(Round& round) {
  Dice& dice = round.dice;
  Fields fields;
  std::vector<std::string> buttons;
  for (const FormElement& element : shown_elements(round)) {
    if (element.is_button()) buttons.emplace_back(element.field());
    if (element.is_text_input() && !dice.one_in(4)) {
      // Half of the filled-in inputs send back the text that the form itself proposed, as a player
      // who changes nothing would.
      fields.set(element.field(), dice.one_in(2) ? dice.junk() : std::string(element.argument(4)));
    }
  }
  if (!buttons.empty()) {
    // Presses at least one button, and one time in eight another, which a real client would not
    // send together.
    do fields.set(dice.pick(buttons), "pressed");
    while (dice.one_in(8));
  }
  // A real field with something stuck on, for the handlers that read a number out of a field's name.
  if (dice.one_in(6)) {
    const std::string name = buttons.empty() || dice.one_in(2) ? "" : dice.pick(buttons);
    const std::string ending = dice.junk();
    // The digits of the name give way to junk: "slot12" with "-1" becomes "slot-1". With no button
    // chosen, the name is junk alone.
    fields.set(name.substr(0, name.find_first_of("0123456789")) + ending, dice.junk());
  }
  return fields;
}

Outcome answer(Round& round) {
  const Fields fields = some_answer(round);
  for (const auto& [name, text] : fields) round.trace(cat("  ", quote_text(name), '=', quote_text(text)));
  return round.client().send_fields(fields);
}

std::optional<SlotAddress> address_of(Round& round, const FormElement& list) {
  // Without a colon find gives npos, and adding 1 wraps to 0, so `detail` is then the whole owner.
  const std::string_view owner = list.argument(0), detail = owner.substr(owner.find(':') + 1);
  SlotAddress address{.list = std::string(list.argument(1))};
  if (owner.starts_with("shared:")) address.owner = SlotAddress::Shared{std::string(detail)};
  if (owner.starts_with("node:")) address.owner = round_to_node(parse_pos(detail).value());
  if (owner == "this_node") {
    const auto form = round.client().open_form();
    // "this_node" means something only while a node's form is open, so otherwise there is no
    // address and the caller leaves the list out.
    if (!form || !form->node) return std::nullopt;
    address.owner = *form->node;
  }
  return address;
}

Inventory inventory_at(Round& round, const SlotAddress& address) {
  if (const auto* pos = std::get_if<NodePos>(&address.owner)) return round.engine().map.inventory(*pos);
  if (const auto* shared = std::get_if<SlotAddress::Shared>(&address.owner)) {
    return round.engine().shared_inventories.find(shared->name).value_or(Inventory());
  }
  return round.player().inventory();
}

/// Every list that the form shows, and the player's "main".
std::vector<SlotAddress> shown_lists(Round& round) {
  // The player's own list is always there, so picking from the result has something to pick even
  // when no form opens.
  std::vector<SlotAddress> lists{own_slot("main")};
  for (const FormElement& element : shown_elements(round)) {
    if (element.type != "list") continue;
    if (const auto address = address_of(round, element)) lists.push_back(*address);
  }
  return lists;
}

/// A slot that holds something, where one is found soon.
SlotAddress some_slot(Round& round, const std::vector<SlotAddress>& lists) {
  SlotAddress address;
  // After 20 tries the last slot drawn is used even if it is empty, so moves from empty slots
  // happen as well. The result always has a slot, which move_to_any_of relies on.
  for (int tries = 0; tries < 20; ++tries) {
    address = round.dice.pick(lists);
    const Inventory inventory = inventory_at(round, address);
    // The upper end is included, so a list of 27 gives 0 to 27, and 27 lies one past the last
    // slot.
    address.slot = round.dice.range(0, inventory.size(address.list));
    if (!inventory.stack(address.list, *address.slot).empty()) break;
  }
  return address;
}

Outcome move_to_any_of(Round& round, const SlotAddress& from, const std::vector<SlotAddress>& lists) {
  // A third of the moves name an exact slot; the others name the list as it was collected.
  const SlotAddress to = round.dice.one_in(3) ? some_slot(round, lists) : round.dice.pick(lists);
  const auto count = round.dice.one_in(3) ? std::optional(round.dice.range(0, 70)) : std::nullopt;
  // Traced before the move, while the stack is still in its old slot.
  round.trace(cat("  ", inventory_at(round, from).stack(from.list, *from.slot).to_string(), " from ",
                  from.list, " to ", to.list));
  const Outcome outcome = round.client().move(from, to, count);
  if (outcome) round.note("list", to.list);
  return outcome;
}

Outcome move_stack(Round& round) {
  const std::vector<SlotAddress> lists = shown_lists(round);
  return move_to_any_of(round, some_slot(round, lists), lists);
}

/// Offers one item after another, since many lists take only one kind.
Outcome put_stack(Round& round) {
  std::vector<SlotAddress> lists = shown_lists(round);
  // shown_lists always includes the player's "main", which is where the offered stack comes from,
  // so it cannot be the target as well.
  std::erase_if(lists, [](const SlotAddress& list) {
    return std::holds_alternative<SlotAddress::Own>(list.owner) && list.list == "main";
  });
  const SlotAddress target = lists.empty() ? own_slot("craft") : round.dice.pick(lists);
  for (int offers = 1;; ++offers) {
    // Each offer overwrites the first slot, so a refused stack does not pile up. The loop ends
    // with the first success or with the 40th offer.
    round.player().inventory().set_stack("main", 0, round.dice.stack_of(round.dice.item_type()));
    const Outcome outcome = move_to_any_of(round, own_slot("main", 0), {target});
    if (outcome || offers == 40) return outcome;
  }
}

std::vector<ItemStack> grid_for(Dice& dice, const Recipe& recipe) {
  constexpr std::size_t width = 3;
  std::vector<ItemStack> grid;
  if (const auto* shaped = std::get_if<ShapedRecipe>(&recipe)) {
    for (std::vector<std::string> row : shaped->rows) {
      // The craft grid is one flat list read row by row, so short rows are padded to three cells.
      // Otherwise the second row of a recipe one cell wide would start at index 1 instead of 3.
      // Recipes of other kinds leave the grid empty.
      row.resize(width);
      for (const std::string& cell : row) grid.push_back(dice.ingredient(cell));
    }
  } else if (const auto* shapeless = std::get_if<ShapelessRecipe>(&recipe)) {
    for (const std::string& input : shapeless->inputs) grid.push_back(dice.ingredient(input));
  }
  return grid;
}

Outcome craft(Round& round) {
  const Inventory inventory = round.player().inventory();
  // This has to change the player's real grid, through what `inventory` refers to, or the preview
  // read further down would have nothing to show.
  inventory.set_list("craft", grid_for(round.dice, round.dice.pick(round.engine().recipes.all())));
  // Any request brings the preview up to date.
  round.client().wield(0);
  round.trace(cat("  ", inventory.stack("craftpreview", 0).to_string()));
  return round.client().move(own_slot("craftpreview", 0), own_slot("main"));
}

/// Few nodes have a form, so chance alone would seldom open one.
Outcome visit_node_form(Round& round) {
  // Keeps the node types that handle form fields or have rules for putting items in, as these are
  // the ones with something to exercise.
  std::vector<const NodeDef*> types = round.engine().types.all();
  std::erase_if(types, [](const NodeDef* type) {
    const InventoryRules& rules = type->inventory;
    return !type->on_receive_fields && !rules.allow_put && !rules.on_put;
  });
  const NodePos pos = round.some_node().above();
  round.player().set_wielded_item(round.world.stack(round.dice.pick(types)->name));
  round.trace(cat("  ", round.player().wielded_item().name(), ' ', pos));
  // The first click places the wielded node on top of the one below, and the second, on the node
  // itself, opens its form. The outcome of placing is not looked at, so after a refusal the second
  // click meets whatever is there.
  round.client().rightclick(PointedThing::at_node(pos.below(), pos));
  round.remember(pos);

  const Outcome opened = round.client().rightclick(PointedThing::at_node(pos, pos.above()));
  // Up to six actions follow, about two puts for each answer, and none if the second click failed.
  for (int left = round.dice.range(0, 6); opened && left > 0; --left) {
    round.dice.one_in(3) ? answer(round) : put_stack(round);
  }
  return opened;
}

constexpr RandomAction form_table[] = {
    {"open-inventory", 10, [](Round& round) { return round.client().open_inventory(); }},
    {"visit-node-form", 15, visit_node_form},
    {"answer", 60, answer},
    {"close", 10, [](Round& round) { return round.client().close_form(); }},
    {"move", 50, move_stack},
    {"put", 30, put_stack},
    {"craft", 20, craft},
};

}  // namespace

std::span<const RandomAction> form_actions() { return form_table; }

}  // namespace loam
