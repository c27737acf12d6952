/*
 * Holds each player's worn pieces in a shared inventory and copies them to a player attribute,
 * from which `create_slots` fills the slots again. Putting a piece in or taking one out leads to
 * `pieces_changed`, which saves the slots and then works out the stats.
 */
#include "games/default/files/armorix/armorix.h"

namespace loam {
namespace {

constexpr std::string_view attribute = "armorix_inventory";
constexpr int slot_count = Armor::elements.size();

// The slot's number picks the element, so slot 0 takes only items listed in "armor_head". The
// answer is how many items may go in; one at most, as `recompute` counts only stacks of exactly
// one.
int allow_piece(const Transfer& put) {
  return put.stack.def().groups.lists(cat("armor_", Armor::elements.at(put.slot))) ? 1 : 0;
}

}  // namespace

void Armor::create_slots(Player player) {
  const auto changed = [this](const Transfer& transfer) { pieces_changed(transfer.player); };
  const InventoryRules rules{
      .allow_put = allow_piece,
      .allow_move = [](const Transfer&) { return 0; },
      .on_put = changed,
      .on_take = changed,
      .on_move = changed,
  };
  const Inventory slots =
      engine.shared_inventories.create(armor_inventory_name(player.name()), rules, player.name());
  slots.set_size("armor", slot_count);
  if (load_armor_inventory(player)) return;

  // Older worlds keep the pieces in a list of the player's own.
  slots.set_list("armor", player.inventory().list("armor"));
  // The old list is emptied once its pieces are copied, or they would exist twice. Saving then
  // creates the attribute, so the next join no longer comes this way.
  player.inventory().set_size("armor", 0);
  save_armor_inventory(player);
}

std::optional<Inventory> Armor::get_armor_inventory(Player player) const {
  return engine.shared_inventories.find(armor_inventory_name(player.name()));
}

// The result tells whether the attribute exists, not whether it held pieces. A player who saved
// empty slots also gets true, which keeps `create_slots` from turning to the old list.
bool Armor::load_armor_inventory(Player player) const {
  const std::optional<std::string> saved = player.attribute(attribute);
  const std::optional<Inventory> slots = get_armor_inventory(player);
  if (saved && slots) slots->set_list("armor", deserialize_inventory_list(*saved));
  return saved.has_value();
}

void Armor::save_armor_inventory(Player player) const {
  if (const auto slots = get_armor_inventory(player)) {
    player.set_attribute(attribute, serialize_inventory_list(slots->list("armor")));
  }
}

std::string Armor::serialize_inventory_list(const std::vector<ItemStack>& stacks) {
  Value list = Value::list();
  // Empty stacks are written too, so the place in the list remains the slot's number.
  for (const ItemStack& stack : stacks) list.push_back(stack.to_string());
  return serialize(list);
}

std::vector<ItemStack> Armor::deserialize_inventory_list(std::string_view text) const {
  const Value list = deserialize(text).value_or(Value{});
  std::vector<ItemStack> stacks;
  // An entry that is not text is read as an empty string rather than skipped, so the pieces after
  // it keep their slots.
  for (const Value& item : list.items()) stacks.push_back(types.stack(item.text().value_or("")));
  return stacks;
}

void Armor::pieces_changed(Player player) {
  save_armor_inventory(player);
  set_player_armor(player);
}

void Armor::drop_pieces(Player player) {
  if (const auto slots = get_armor_inventory(player))
    builtin.drop_list(*slots, "armor", player, player.pos());
  // Comes after the drop, so that what is saved and counted is what the slots hold then.
  pieces_changed(player);
}

}  // namespace loam
