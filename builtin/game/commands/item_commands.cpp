/*
 * Implements the chat commands that give items, spawn entities, destroy the held stack and clear
 * inventories. "give" and "giveme" differ only in how they find the receiver, and both end in
 * give_to. Commands that act on the caller's own player first check that the caller is in the
 * game, and "clearinv" looks up its target the same way. item_commands lists the handlers with the
 * privileges that are checked before they run.
 */
#include "builtin/game/commands/command_table.h"
#include "builtin/game/commands/parameters.h"

namespace loam {
namespace {

Reply give_to(const CommandCall& call, std::string_view command, std::string_view name,
              std::string_view item_string) {
  Engine& engine = call.engine;
  // Logged before any check, so refused attempts leave a trace too.
  engine.log.action(call.caller, " invoked ", command, ", stackstring=\"", item_string, '"');
  const ItemStack stack = engine.types.stack(item_string);
  if (stack.empty()) return refuse("Cannot give an empty item");
  if (!stack.is_known()) return refuse("Cannot give an unknown item");
  const Player receiver = engine.objects.player(name);
  if (!receiver) return refuse(name, " is not a known player");

  // add returns what did not fit, and only its count is used: the rest is neither dropped nor kept
  // elsewhere. For a stack of 99 with room for 60, left is 39, so the text says "partially added
  // to" and the reply is a success. If left is 99, nothing fitted and the reply is a failure.
  const int left = receiver.inventory().add("main", stack).count();
  const bool any_fitted = left < stack.count();
  const std::string added = cat(quote_text(stack.to_string()), ' ',
                                left == 0    ? ""
                                : any_fitted ? "partially "
                                             : "could not be ",
                                "added to ");
  // The receiver is told even when nothing fitted. Someone who gives to himself gets only the
  // reply, so its wording has to suit both cases.
  call.tell_other(name, added + "inventory.");
  return {any_fitted, name == call.caller ? added + "inventory." : cat(added, name, "'s inventory.")};
}

Reply give(const CommandCall& call) {
  const auto [name, item_string] = split_first_word(call.param);
  if (name.empty() || item_string.empty()) return refuse("Name and ItemString required");
  return give_to(call, "/give", name, item_string);
}

// The whole parameter is the item string, since it may contain spaces, such as one before a count.
Reply giveme(const CommandCall& call) {
  return call.param.empty() ? refuse("ItemString required")
                            : give_to(call, "/giveme", call.caller, call.param);
}

Reply refuse_and_log(const CommandCall& call, std::string_view text) {
  call.engine.log.error(text);
  return refuse(text);
}

Reply spawnentity(const CommandCall& call) {
  const auto [name, pos_text] = split_first_word(call.param);
  if (name.empty()) return refuse("EntityName required");
  call.engine.log.action(call.caller, " invokes /spawnentity, entityname=", quote_text(name));
  // The caller must be in the game even when a position is given. The check also has to come
  // before pos() is asked of the player below.
  if (!call.player()) return refuse_and_log(call, "Unable to spawn entity, player is nil");
  // Without a position the player's own is used. Text that parse_pos cannot read leaves pos empty
  // and is refused, not replaced by the player's position.
  const std::optional<Vec3> pos = pos_text.empty() ? call.player().pos() : parse_pos(pos_text);
  if (!pos) return refuse("Invalid parameters ('", call.param, "')");
  return call.engine.objects.add_entity(pos->raised(1), name)
             ? succeed(quote_text(name), " spawned.")
             : refuse(quote_text(name), " could not be spawned.");
}

Reply pulverize(const CommandCall& call) {
  const Player player = call.player();
  if (!player) return refuse_and_log(call, "Unable to pulverize, no player.");
  if (player.wielded_item().empty()) return refuse("Unable to pulverize, no item in hand.");
  // An empty stack replaces the held one, so the whole stack goes, not a single item.
  player.set_wielded_item({});
  return succeed("An item was pulverized.");
}

Reply clearinv(const CommandCall& call) {
  const std::string_view name = call.param_or_caller();
  // The table asks for no privilege because clearing one's own inventory is open to everyone; only
  // another player's needs "server". Typing one's own name counts as one's own.
  if (name != call.caller && !call.holds("server")) return refuse_for_lack_of("server");
  const Player target = call.engine.objects.player(name);
  if (!target) return refuse("Player must be online to clear inventory!");

  call.tell_other(name, cat(call.caller, " cleared your inventory."));
  // Only these three lists are emptied; any other list in the inventory keeps its items.
  for (const std::string_view list : {"main", "craft", "craftpreview"}) target.inventory().clear(list);
  call.engine.log.action(call.caller, " clears ", name, "'s inventory");
  return succeed("Cleared ", name, "'s inventory.");
}

}  // namespace

// Where privileges are parted by a comma, the caller needs each of them: "spawnentity" takes both
// "give" and "interact".
CommandTable item_commands() {
  return {
      {"give", "<name> <ItemString>", "Give item to player", "give", give},
      {"giveme", "<ItemString>", "Give item to yourself", "give", giveme},
      {"spawnentity", "<EntityName> [<X>,<Y>,<Z>]", "Spawn entity at given (or your) position",
       "give,interact", spawnentity},
      {"pulverize", "", "Destroy item in hand", "", pulverize},
      {"clearinv", "[<name>]", "Clear the inventory of yourself or another player", "", clearinv},
  };
}

}  // namespace loam
