/*
 * Holds the chat commands by name, works out which privileges a player lacks for one, and answers
 * "help" from the same map.
 */
#include "engine/server/chat_commands.h"

#include <vector>

namespace loam {
namespace {

std::string help_line(std::string_view name, const ChatCommand& command) {
  return cat('/', name, command.params.empty() ? "" : " ", command.params, ": ", command.description);
}

}  // namespace

ChatCommands::ChatCommands(const Accounts& accounts) : accounts_(accounts) {
  // The lambda holds this, so the object must stay where it was built; a copy's help would still
  // list the first object's commands.
  add("help", {.params = "[<command>]",
               .description = "List the commands, or explain one",
               .run = [this](const std::string& caller, std::string_view param) {
                 return help(caller, trim(param));
               }});
}

void ChatCommands::add(std::string_view name, ChatCommand command) {
  // A command added under a name already taken replaces the earlier one.
  commands_[std::string(name)] = std::move(command);
}

const ChatCommand* ChatCommands::find(std::string_view name) const {
  const auto found = commands_.find(name);
  return found == commands_.end() ? nullptr : &found->second;
}

Privileges ChatCommands::missing_privileges(const ChatCommand& command, std::string_view name) const {
  // Starts from all that the command needs and strikes out what the player holds, so an empty
  // result means that nothing is lacking.
  Privileges missing = command.privileges;
  std::erase_if(missing,
                [&](const std::string& privilege) { return accounts_.has_privilege(name, privilege); });
  return missing;
}

Reply ChatCommands::help(std::string_view caller, std::string_view topic) const {
  // Lets "/help /kick" work like "/help kick".
  if (topic.starts_with('/')) topic.remove_prefix(1);
  const bool lists_all = topic.empty() || topic == "all";

  std::vector<std::string> lines;
  for (const auto& [name, command] : commands_) {
    if (!lists_all && name != topic) continue;
    // Commands that the caller may not use are listed too, with a note such as "(needs kick)".
    const Privileges missing = missing_privileges(command, caller);
    lines.push_back(help_line(name, command) +
                    (missing.empty() ? "" : cat(" (needs ", join(missing, ", "), ')')));
  }
  if (lines.empty()) return {false, cat("There is no command /", topic, "; /help lists them all.")};
  return {true, join(lines, "\n")};
}

}  // namespace loam
