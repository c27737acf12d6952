/*
 * Handles chat actions, private messages and killing by command. Each handler checks its input and
 * the player concerned before it acts, and answers the caller with a reply, except that an action
 * is simply shown to everyone.
 */
#include "builtin/game/commands/command_table.h"
#include "builtin/game/commands/parameters.h"

namespace loam {
namespace {

Reply me(const CommandCall& call) {
  call.engine.chat_send_all(cat("* ", call.caller, ' ', call.param));
  return {};
}

Reply msg(const CommandCall& call) {
  const auto words = split_word_and_text(call.param);
  if (!words) return refuse("Invalid usage, see /help msg.");
  const auto [recipient, message] = *words;
  if (!call.engine.objects.player(recipient)) return refuse("The player ", recipient, " is not online.");
  // The log receives the full text of the private message, not just the two names.
  call.engine.log.action("PM from ", call.caller, " to ", recipient, ": ", message);
  call.engine.chat_send_player(recipient, cat("PM from ", call.caller, ": ", message));
  return succeed("Message sent.");
}

Reply kill(const CommandCall& call) {
  // The flag may be unset, and only an explicit false refuses: an unset one compares unequal to
  // false.
  if (call.engine.settings.flag("enable_damage") == false)
    return refuse("Players can't be killed, damage has been disabled.");
  const std::string_view name = call.param_or_caller();
  const Player victim = call.engine.objects.player(name);
  if (!victim) return refuse("Player ", name, " is not online.");
  if (victim.hp() <= 0)
    return name == call.caller ? refuse("You are already dead.") : refuse(name, " is already dead.");

  if (name != call.caller) call.engine.log.action(call.caller, " killed ", name);
  call.builtin.kill(victim);
  // The player and the health are looked at again after the kill, because the attempt may leave
  // the victim alive or the handle empty. Success is reported only for a player still present with
  // no health left.
  if (!victim || victim.hp() > 0) return refuse(name, " could not be killed.");
  return succeed(name, " has been killed.");
}

}  // namespace

CommandTable player_commands() {
  return {
      {"me", "<action>",
       "Display chat action (e.g., '/me orders a pizza' displays '<player name> orders a pizza')", "shout",
       me},
      {"msg", "<name> <message>", "Send a private message", "shout", msg},
      {"kill", "[<name>]", "Kill player or yourself", "server", kill},
  };
}

}  // namespace loam
