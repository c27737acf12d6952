// Chat, and every chat command with parameters made up after its own help text.
#include "tests/stress/round.h"

namespace loam {
namespace {

constexpr std::string_view setting_names[] = {"creative_mode",   "enable_damage",         "enable_fire",
                                              "item_entity_ttl", "movement_gravity",      "static_spawnpoint",
                                              "basic_privs",     "players_per_globalstep"};

// Stays within 10 nodes of the player on each axis, except that one time in ten the height is any
// number, such as "nan" or "1e308".
std::string position(Round& round) {
  const NodePos pos = round_to_node(round.player().pos()) + round.dice.offset(10);
  return cat(pos.x, ',', round.dice.one_in(10) ? round.dice.number() : cat(pos.y), ',', pos.z);
}

std::string privilege(Round& round) {
  const Privileges all = round.engine().accounts.registered_privileges();
  return round.dice.pick(std::vector(all.begin(), all.end()));
}

/// For a placeholder such as "<name>".
std::string value_for(Round& round, std::string_view placeholder, std::string_view command) {
  Dice& dice = round.dice;
  if (dice.one_in(12)) return dice.junk();
  // Has to come before the next test, which would take the "name" of a setting for that of a
  // player.
  if (command == "set" && placeholder == "name") return std::string(dice.pick(setting_names));
  if (placeholder.ends_with("name") || placeholder == "actor") return dice.player_name();
  if (placeholder == "ItemString") return dice.stack_of(dice.item_type()).to_string();
  if (placeholder == "EntityName") return dice.entity_name();
  if (placeholder == "privilege") return privilege(round);
  if (placeholder == "point") return position(round);
  if (placeholder.starts_with("pos")) return cat('(', position(round), ')');
  return dice.one_in(4) ? dice.junk() : dice.number();
}

/// Takes one of the alternatives off the front of `usage`, up to the bracket that ends them, and fills it in.
std::string fill_in(Round& round, std::string_view& usage, std::string_view command) {
  // `usage` is shared with the recursive calls, so each one leaves it just behind its closing
  // bracket. For "[on | off]" the inner call collects "on " and " off", returns one of them
  // trimmed, and the outer call keeps or drops it.
  std::vector<std::string> alternatives(1);
  while (!usage.empty()) {
    const char mark = usage.front();
    usage.remove_prefix(1);
    if (mark == ')' || mark == ']') break;
    if (mark == '|') {
      alternatives.emplace_back();
    } else if (mark == '(' || mark == '[') {
      // The group is filled in even when an optional one is then dropped, because that is what
      // moves `usage` past it.
      const std::string inner = fill_in(round, usage, command);
      if (mark == '(' || round.dice.one_in(2)) alternatives.back() += inner;
    } else if (mark == '<') {
      const std::string_view placeholder = usage.substr(0, usage.find('>'));
      // With no closing '>' the placeholder is all that remains, and the extra 1 would reach past
      // the end.
      usage.remove_prefix(std::min(usage.size(), placeholder.size() + 1));
      alternatives.back() += value_for(round, placeholder, command);
    } else {
      alternatives.back() += mark;
    }
  }
  return std::string(trim(round.dice.pick(alternatives)));
}

Outcome say(Round& round, std::string_view line) {
  round.trace(cat("  ", quote_text(line)));
  return round.client().say(line);
}

Outcome run_command(Round& round) {
  const auto& commands = round.engine().chat_commands.all();
  const auto& [name, command] = *std::next(commands.begin(), round.dice.range(0, std::ssize(commands) - 1));
  // Three separate placeholders would draw three unrelated values; as one they become a position
  // near the player.
  const std::string params = replace_all(command.params, "<X>,<Y>,<Z>", "<point>");
  // A view into `params`, which therefore has to live until the line is built.
  std::string_view usage = params;
  const std::string line =
      cat('/', name, ' ', round.dice.one_in(10) ? round.dice.junk() : fill_in(round, usage, name));

  // Counts the command only if the player may use it, since a refusal would not exercise the
  // command itself. This is asked before the line runs, as a command can change privileges.
  if (round.engine().chat_commands.missing_privileges(command, round.player().name()).empty()) {
    round.note("command", name);
  }
  return say(round, line);
}

constexpr RandomAction chat_table[] = {
    {"say", 3, [](Round& round) { return say(round, round.dice.junk()); }},
    {"command", 40, run_command},
};

}  // namespace

std::span<const RandomAction> chat_actions() { return chat_table; }

}  // namespace loam
