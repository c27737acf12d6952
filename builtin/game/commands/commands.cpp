/*
 * Connects the chat to the command tables. register_server_commands adds one chat hook and then
 * registers every row of every topic's table. A message with a leading slash goes from the hook to
 * dispatch, which finds the command, checks the caller's privileges and runs it; the reply goes
 * back to the caller as chat.
 */
#include "builtin/game/commands/commands.h"

#include "builtin/game/commands/command_table.h"
#include "builtin/game/commands/parameters.h"

namespace loam {
namespace {

/// The line is never logged: it may hold a password.
Reply dispatch(Engine& engine, const std::string& caller, std::string_view line) {
  // A lone "/" arrives as an empty line and ends at the first check below.
  const auto [name, param] = split_first_word(line);
  if (name.empty()) return refuse("-!- Empty command");
  const ChatCommand* command = engine.chat_commands.find(name);
  if (!command) return refuse("-!- Invalid command: ", name);
  if (const Privileges missing = engine.chat_commands.missing_privileges(*command, caller);
      !missing.empty()) {
    return refuse("You don't have permission to run this command (missing privileges: ", join(missing, ", "),
                  ')');
  }
  // Whatever is logged until the return runs under the module that registered the command. The
  // scope has to be a named variable, since a temporary would end before the command runs.
  const ModuleScope running(engine.log, command->mod_origin);
  return command->run(caller, param);
}

void register_command(Builtin& builtin, const ServerCommand& command) {
  builtin.register_chatcommand(
      command.name, {
                        .params = std::string(command.params),
                        .description = std::string(command.description),
                        .privileges = parse_privileges(command.privileges),
                        .run =
                            [&builtin, run = command.run](const std::string& caller, std::string_view param) {
                              // The handler is copied into the lambda because the tables are gone
                              // once registration ends, while builtin is held by reference and
                              // must outlive the command. The CommandCall only refers to the
                              // caller and the parameter, so a handler must copy what it wants to
                              // keep after returning.
                              return run({builtin, builtin.engine, caller, param});
                            },
                    });
}

}  // namespace

void register_server_commands(Builtin& builtin) {
  builtin.register_on_chat_message(
      [&engine = builtin.engine](std::string_view name, std::string_view message) {
        if (!message.starts_with('/')) return false;
        // The commands take the caller as a const std::string&, so the view is copied into a
        // string that lives until the reply is sent. A reply without text sends nothing.
        const std::string caller(name);
        if (const Reply reply = dispatch(engine, caller, message.substr(1)); reply.text) {
          engine.chat_send_player(caller, *reply.text);
        }
        // Unknown and refused commands count as handled too, so a mistyped command is not passed
        // on as ordinary chat.
        return true;
      });

  // The list builds all the tables before the first command is registered, and they live until the
  // loop ends.
  for (const CommandTable& topic :
       {privilege_commands(), account_commands(), operator_commands(), time_commands(), map_commands(),
        rollback_commands(builtin), player_commands(), item_commands(), teleport_commands(),
        moderation_commands()}) {
    for (const ServerCommand& command : topic) register_command(builtin, command);
  }
}

}  // namespace loam
