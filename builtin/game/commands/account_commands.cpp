/*
 * Implements the chat commands that change, reload, save and query accounts and remove player
 * data. Both password commands share change_password, and the others call the engine directly.
 * Each handler turns the outcome into a Reply, and account_commands ties the handlers to their
 * names and privileges. The privileges are checked before a handler is called, so the handlers do
 * not check them again.
 */
#include <ctime>

#include "builtin/game/commands/command_table.h"
#include "builtin/game/commands/parameters.h"

namespace loam {
namespace {

Reply name_required() { return refuse("Name field required"); }

/// Only "setpassword" tells the player; "clearpassword" does it quietly.
Reply change_password(const CommandCall& call, std::string_view name, std::string_view password,
                      bool tells_player) {
  if (name.empty()) return name_required();
  // The text is not shown again: what was typed for a name may be the password.
  if (!is_plain_name(name)) return refuse("That is not a valid player name.");
  // A failed write returns here, so neither the player nor the log is told of a change that was
  // not stored.
  if (!call.engine.accounts.set_password(name, password)) return refuse_unwritten_accounts();
  const std::string_view done = password.empty() ? "cleared" : "set";
  if (tells_player) call.tell_other(name, cat("Your password was ", done, " by ", call.caller));
  // The log gets the name and the kind of change, but not the password.
  call.engine.log.action(call.caller, password.empty() ? " clears" : " sets", " password of ", name, '.');
  return succeed("Password of player \"", name, "\" ", done);
}

// If nothing follows the name, the password is empty and change_password reports it as cleared,
// just as for "clearpassword".
Reply setpassword(const CommandCall& call) {
  const auto [name, password] = split_first_word(call.param);
  return change_password(call, name, password, true);
}

// The whole parameter is taken as the name, so any further words become part of it and go through
// the name check as well.
Reply clearpassword(const CommandCall& call) { return change_password(call, call.param, "", false); }

Reply auth_reload(const CommandCall& call) {
  return call.engine.accounts.reload() ? succeed("Done.") : refuse("Failed.");
}

Reply auth_save(const CommandCall& call) {
  return call.engine.accounts.save() ? succeed("Authentication data successfully saved to disk.")
                                     : refuse_unwritten_accounts();
}

// Two outcomes are refusals and any other counts as removed, so a new value of Engine::Removal
// would be reported as success unless it gets its own branch.
Reply remove_player(const CommandCall& call) {
  const std::string_view name = call.param;
  if (name.empty()) return name_required();
  const Engine::Removal removal = call.engine.remove_player_data(name);
  if (removal == Engine::Removal::no_such_player) return refuse("No such player \"", name, "\" to remove.");
  if (removal == Engine::Removal::connected)
    return refuse("Player \"", name, "\" is connected, cannot remove.");
  call.engine.log.action(call.caller, " removed player data of ", name, '.');
  return succeed("Player \"", name, "\" removed.");
}

// Gives nothing when gmtime_r cannot represent the time or strftime does not fit the buffer, whose
// content is then unspecified. A time of 0 gives 1970-01-01T00:00:00Z.
std::optional<std::string> utc_text(std::time_t time) {
  std::tm parts{};
  char text[64];
  if (!gmtime_r(&time, &parts) || std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts) == 0)
    return std::nullopt;
  return text;
}

// An unknown account, an account without a recorded login and a time that cannot be formatted all
// get the same refusal. The pointer is tested before last_login is read.
Reply last_login(const CommandCall& call) {
  const Account* account = call.engine.accounts.find(call.param_or_caller());
  const auto time = account && account->last_login ? utc_text(*account->last_login) : std::nullopt;
  return time ? succeed("Last login time was ", *time) : refuse("Last login time is unknown");
}

}  // namespace

// Each row follows the field order of ServerCommand: name, parameters, description, privileges,
// handler. An empty privileges field asks for none, as with "last-login".
CommandTable account_commands() {
  return {
      {"setpassword", "<name> <password>", "Set player's password", "password", setpassword},
      {"clearpassword", "<name>", "Set empty password", "password", clearpassword},
      {"auth_reload", "", "Reload authentication data", "server", auth_reload},
      {"auth_save", "", "Write authentication data to disk", "server", auth_save},
      {"remove_player", "<name>", "Remove player data", "server", remove_player},
      {"last-login", "[<name>]", "Get the last login time of a player", "", last_login},
  };
}

}  // namespace loam
