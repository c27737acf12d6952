/*
 * Gives operators commands to read and change settings, to see the server's state and to stop it.
 * Most handlers pass one question to the engine and wrap the answer in a reply. Those for settings
 * and shutdown first work out which of several parameter forms they were given.
 */
#include "builtin/game/commands/command_table.h"
#include "builtin/game/commands/parameters.h"

namespace loam {
namespace {

constexpr double max_shutdown_delay = 1e9;

Reply admin(const CommandCall& call) {
  const auto name = call.engine.settings.get("name");
  return name ? succeed("The administrator of this server is ", *name, '.')
              : refuse("There's no administrator named in the config file.");
}

Reply write_setting(Settings& settings, std::string_view name, std::string_view value) {
  // A setting can refuse the value, and the reply then carries its reason.
  const Outcome written = settings.set(name, value);
  return written ? succeed(name, " = ", value) : refuse("Failed: ", written.reason(), '.');
}

Reply set(const CommandCall& call) {
  Settings& settings = call.engine.settings;
  if (const auto words = split_word_and_text(call.param)) {
    // Only "-n" may create a setting: "-n speed 5" writes it whether or not it exists, while
    // "speed 5" needs it to exist already, so a misspelt name is refused and not added.
    const auto created = words->word == "-n" ? split_word_and_text(words->rest) : std::nullopt;
    if (created) return write_setting(settings, created->word, created->rest);
    if (settings.get(words->word)) return write_setting(settings, words->word, words->rest);
    return refuse("Failed. Use '/set -n <name> <value>' to create a new setting.");
  }
  // A single word is a request to read that setting.
  const std::string_view name = trim(call.param);
  if (name.empty()) return refuse("Invalid parameters (see /help set).");
  return succeed(name, " = ", settings.get(name).value_or("<not set>"));
}

Reply mods(const CommandCall& call) { return succeed(join(call.builtin.module_names(), ", ")); }

Reply status(const CommandCall& call) { return succeed(call.engine.status_text()); }

Reply shutdown(const CommandCall& call) {
  const auto [first, rest] = split_first_word(call.param);
  // Empty when the first word is no number. An empty optional compares less than any value, so it
  // passes the limit below.
  const std::optional<double> delay = parse_number(first);
  // Such a word must not pass for the message, and stop the server at once.
  if (is_absurd_number(first) || delay > max_shutdown_delay)
    return refuse("Invalid parameters (see /help shutdown).");

  // With a delay, the message is what follows it: "60 reconnect update" leaves "reconnect update",
  // then the flag is taken off and "update" remains. Without one, "back in 5" is kept whole, as
  // its first word belongs to the message.
  std::string_view message = delay || rest.empty() ? rest : call.param;
  const WordAndRest flag = split_first_word(message);
  const bool reconnect = flag.word == "reconnect" || is_yes(flag.word);
  if (reconnect) message = flag.rest;

  // A missing delay counts as 0, an immediate stop, and only that is logged here.
  if (delay.value_or(0) == 0) call.engine.log.action(call.caller, " shuts down server");
  call.engine.request_shutdown(trim(message), reconnect, delay.value_or(0));
  return {};
}

}  // namespace

CommandTable operator_commands() {
  return {
      {"admin", "", "Show the name of the server owner", "", admin},
      {"set", "([-n] <name> <value>) | <name>", "Set or read server configuration setting", "server", set},
      {"mods", "", "List mods installed on the server", "", mods},
      {"status", "", "Print server status", "server", status},
      {"shutdown", "[<delay_in_seconds> | -1] [reconnect] [<message>]",
       "Shutdown server (-1 cancels a delayed shutdown)", "server", shutdown},
  };
}

}  // namespace loam
