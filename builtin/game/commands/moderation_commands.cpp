/*
 * Bans, unbans and kicks players by chat command. Each handler asks the engine to act first and
 * writes the action log only when that has succeeded, so a refused command leaves no entry there.
 */
#include "builtin/game/commands/command_table.h"
#include "builtin/game/commands/parameters.h"

namespace loam {
namespace {

Reply ban(const CommandCall& call) {
  Engine& engine = call.engine;
  if (call.param.empty()) return succeed("Ban list: ", engine.bans.describe());
  // The ban goes through a player who is online, so an absent one is refused before the engine is
  // asked.
  if (!engine.objects.player(call.param)) return refuse("No such player.");
  if (!engine.ban(call.param)) return refuse("Failed to ban player.");
  // Read after the ban, so that log and reply describe the entry as it now stands.
  const std::string description = engine.bans.describe(call.param);
  engine.log.action(call.caller, " bans ", description, '.');
  return succeed("Banned ", description, '.');
}

Reply unban(const CommandCall& call) {
  if (!call.engine.bans.lift(call.param)) return refuse("Failed to unban player/IP.");
  call.engine.log.action(call.caller, " unbans ", call.param);
  return succeed("Unbanned ", call.param);
}

Reply kick(const CommandCall& call) {
  // With no reason given the split yields nothing, and the whole parameter is then the name, with
  // an empty reason.
  const auto [name, reason] = split_word_and_text(call.param).value_or(WordAndRest{call.param});
  if (!call.engine.kick(name, reason)) return refuse("Failed to kick player ", name);
  call.engine.log.action(call.caller, " kicks ", name,
                         reason.empty() ? "" : cat(" with reason \"", reason, '"'));
  return succeed("Kicked ", name);
}

}  // namespace

CommandTable moderation_commands() {
  return {
      {"ban", "<name>", "Ban IP of player", "ban", ban},
      {"unban", "<name> | <IP_address>", "Remove IP ban", "ban", unban},
      {"kick", "<name> [<reason>]", "Kick a player", "kick", kick},
  };
}

}  // namespace loam
