/*
 * Runs the furnace as two node types, idle and burning, that share their rules and swap in place.
 * Putting or moving an item starts a timer; each tick hands the elapsed time to Firing, which does
 * the burning and cooking, and then the node type, form and infotext are brought in line with the
 * result. Progress lives in the node's metadata, so nothing is kept here between ticks.
 */
#include "games/default/files/default/furnace.h"

#include "games/default/files/default/firing.h"

namespace loam {
namespace {

constexpr std::string_view idle_furnace = "default:furnace", burning_furnace = "default:furnace_active";
constexpr double tick_seconds = 1;

Form furnace_form() {
  // Unlike the workbench, it lists the split slot after its own slots.
  return framed_form({"formspec_inventory.png", "formspec_furnace.png"})
      .player_inventory(4.5)
      .list(SlotOwner::this_node(), "src", {3, 0.5})
      .list(SlotOwner::this_node(), "fuel", {3, 2.5})
      .list(SlotOwner::this_node(), "dst", {5, 1.5})
      .list(SlotOwner::shared(split_inventory), "main", split_slot_place);
}

}  // namespace

std::string get_furnace_inactive_formspec() { return furnace_form().layout(); }

std::string get_furnace_active_formspec(int fuel_percent, int /*item_percent*/) {
  // The percentage counts fuel already used, so the flame shows the rest: at 30 the lit part is
  // the lowest 70 percent.
  const std::string flame =
      cat("default_furnace_fire_bg.png^[lowpart:", 100 - fuel_percent, ":default_furnace_fire_fg.png");
  return furnace_form().image({3, 1.5}, flame).layout();
}

Furnace::Furnace(Builtin& builtin, const Default& default_) : Services(builtin) {
  NodeDef idle = furnace_def("default_furnace_front.png");
  idle.on_construct = [this](NodePos pos) { construct(pos); };
  idle.on_blast = [&default_](NodePos pos) {
    return default_.blast_container(pos, {"src", "fuel", "dst"}, idle_furnace);
  };
  // An idle furnace has no running timer, so a change of its contents must start one. Taking an
  // item does not, as it cannot light anything.
  idle.inventory.on_put = [this](const Transfer& transfer) { map.start_timer(transfer.pos, tick_seconds); };
  idle.inventory.on_move = idle.inventory.on_put;
  builtin.register_node(idle_furnace, std::move(idle));

  // This type has no on_construct: it comes about by a swap from the idle one, whose slots are set
  // up by then.
  NodeDef burning = furnace_def({"default_furnace_front_active.png", TileAnimation{16, 1.5}, false});
  burning.groups.set("not_in_creative_inventory", 1);
  burning.light_source = light_max - 5;
  burning.drop = std::string(idle_furnace);
  builtin.register_node(burning_furnace, std::move(burning));
}

NodeDef Furnace::furnace_def(const Tile& front) {
  const Tile top = "default_furnace_top.png", side = "default_furnace_side.png";
  return {
      .description = "Furnace",
      .groups = {{"cracky", 2}},
      .tiles = {top, top, side, side, side, front},
      .paramtype2 = ParamType2::facedir,
      .is_ground_content = false,
      .sounds = node_sound_stone_defaults(),
      .on_timer = [this](NodePos pos, double elapsed) { return furnace_node_timer(pos, elapsed); },
      .can_dig = [this](const Dig& dig) { return empty_for_digging(dig); },
      .inventory =
          {
              .allow_put = [this](const Transfer& put) { return allow_put(put, put.stack); },
              .allow_take = [this](const Transfer& take) { return is_barred(take) ? 0 : take.stack.count(); },
              .allow_move =
                  [this](const Transfer& move) {
                    // A move is judged like a put of the stack in its source slot, so fuel rules
                    // hold for items shifted within the furnace too.
                    return allow_put(move, move.inventory.stack(move.from_list, move.from_slot));
                  },
          },
  };
}

void Furnace::construct(NodePos pos) {
  map.meta(pos).set("formspec", get_furnace_inactive_formspec());
  for (const std::string_view list : {"src", "fuel", "dst"}) map.inventory(pos).set_size(list, 1);
}

bool Furnace::is_barred(const Transfer& transfer) const {
  // "protection_bypass" lets a player dig a furnace, but not use it.
  return engine.protection.is_protected(transfer.pos, transfer.player.name());
}

// Gives how many items may go in, and 0 refuses. Five coal lumps for "fuel" give 5, while cobble
// gives 0 there but its full count for "src". Nothing can be put into "dst".
int Furnace::allow_put(const Transfer& transfer, const ItemStack& stack) {
  if (is_barred(transfer)) return 0;
  if (transfer.list == "src") return stack.count();
  if (transfer.list != "fuel") return 0;

  const std::optional<Crafted> fuel = recipes.burn(stack);
  // Firing ignores fuel without a burning time, so such an item would only block the slot.
  if (!fuel || fuel->time == 0) return 0;
  if (transfer.inventory.is_empty("src")) map.meta(transfer.pos).set("infotext", "Furnace is empty");
  return stack.count();
}

bool Furnace::empty_for_digging(const Dig& dig) {
  if (builtin.is_protected_from(dig.pos, dig.digger)) return false;
  const Inventory inventory = map.inventory(dig.pos);
  bool empty = true;
  for (const std::string_view list : {"fuel", "dst", "src"}) {
    // This stands outside the && below, so all three lists are dropped even when an earlier one
    // could not be emptied.
    builtin.drop_list(inventory, list, {}, dig.pos.centre());
    empty = empty && inventory.is_empty(list);
  }
  return empty;
}

bool Furnace::furnace_node_timer(NodePos pos, double elapsed) {
  // Firing loads the saved state when it is built and writes it back at the end of run, so the
  // questions below must come after run.
  Firing firing(builtin, pos);
  firing.run(elapsed);

  const bool burning = firing.is_burning();
  const std::string_view type = burning ? burning_furnace : idle_furnace;
  // Swapped only on a change, as when the first fuel is lit or the last has burnt out.
  if (map.name_at(pos) != type) map.swap_type(pos, type);
  const MetaRef meta = map.meta(pos);
  meta.set("formspec", burning ? get_furnace_active_formspec(firing.fuel_percent(), firing.item_percent())
                               : get_furnace_inactive_formspec());
  meta.set("infotext", firing.infotext());
  // The timer goes on only while fuel burns; after that, the next put or move starts it again.
  return burning;
}

}  // namespace loam
