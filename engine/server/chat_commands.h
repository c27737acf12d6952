#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/server/accounts.h"

namespace loam {

/// The text goes to the caller whatever the flag says.
struct Reply {
  bool success = true;
  std::optional<std::string> text;
};

struct ChatCommand {
  std::string params;
  std::string description;
  Privileges privileges;
  std::function<Reply(const std::string& caller, std::string_view param)> run;
  std::string_view mod_origin = no_module;
};

/// The commands by name. It starts with "help", which lists them.
class ChatCommands {
 public:
  explicit ChatCommands(const Accounts& accounts);
  ChatCommands(const ChatCommands&) = delete;

  void add(std::string_view name, ChatCommand command);
  const ChatCommand* find(std::string_view name) const;
  const std::map<std::string, ChatCommand, std::less<>>& all() const { return commands_; }
  /// Those that the command needs and the player does not hold.
  Privileges missing_privileges(const ChatCommand& command, std::string_view name) const;

 private:
  Reply help(std::string_view caller, std::string_view topic) const;

  const Accounts& accounts_;
  std::map<std::string, ChatCommand, std::less<>> commands_;
};

}  // namespace loam
