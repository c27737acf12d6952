// The server's commands come in topics, each a file with a table at its end.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "builtin/game/builtin.h"

namespace loam {

/// One use of a command.
struct CommandCall {
  /// Nobody when the caller is not in the game.
  Player player() const { return engine.objects.player(caller); }
  bool holds(std::string_view privilege) const { return engine.accounts.has_privilege(caller, privilege); }
  std::string_view param_or_caller() const { return param.empty() ? caller : param; }
  /// The caller has the reply, and is not told a second time.
  void tell_other(std::string_view name, std::string_view text) const {
    if (name != caller) engine.chat_send_player(name, text);
  }

  Builtin& builtin;
  Engine& engine;
  const std::string& caller;
  std::string_view param;
};

struct ServerCommand {
  std::string_view name, params, description;
  /// Parted by commas.
  std::string_view privileges;
  std::function<Reply(const CommandCall&)> run;
};

using CommandTable = std::vector<ServerCommand>;

CommandTable privilege_commands();
CommandTable account_commands();
CommandTable operator_commands();
CommandTable time_commands();
CommandTable map_commands();
/// Also registers the punch hook that "rollback_check" waits for.
CommandTable rollback_commands(Builtin& builtin);
CommandTable player_commands();
CommandTable item_commands();
CommandTable teleport_commands();
CommandTable moderation_commands();

Reply succeed(const auto&... pieces) { return {true, cat(pieces...)}; }
Reply refuse(const auto&... pieces) { return {false, cat(pieces...)}; }

inline Reply refuse_for_lack_of(std::string_view privilege, std::string_view ending = {}) {
  return refuse("You don't have permission to run this command (missing privilege: ", privilege, ')', ending);
}
inline Reply refuse_unwritten_accounts() { return refuse("Failed to write the auth.txt file."); }

}  // namespace loam
