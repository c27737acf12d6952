/*
 * Moves players to a point, to another player or to the spawn point, and sets that spawn point.
 * The teleport command has no keyword to tell its forms apart, so send is tried twice: first with
 * the whole parameter as the caller's destination, then with the first word as the traveller. An
 * empty result from send means that the reading did not fit, while a reply, even a refusal, ends
 * the command. The spawn point lives in a setting, which one command writes and the other reads.
 */
#include <cmath>

#include "builtin/game/commands/command_table.h"
#include "builtin/game/commands/parameters.h"

namespace loam {
namespace {

constexpr Vec3 free_place_offsets[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};

/// Three plain decimal numbers, each parted from the next by a comma or a blank and any further blanks.
std::optional<Vec3> parse_coordinates(std::string_view text) {
  Vec3 point;
  for (double* coordinate : {&point.x, &point.y, &point.z}) {
    // The separator is looked for before the second and third numbers only, so text that begins
    // with a blank fails.
    if (coordinate != &point.x) {
      if (!text.starts_with(',') && !text.starts_with(' ')) return std::nullopt;
      text.remove_prefix(1);
      skip_blanks(text);
    }
    const std::string_view run = take_run(text, "0123456789.-");
    // A number too long to hold lies off the map as surely as one that can be read.
    const auto number = is_absurd_number(run) ? std::optional(HUGE_VAL) : parse_number(run);
    if (!number) return std::nullopt;
    *coordinate = *number;
  }
  // Text left over means this is no point: "1 2 3 4" is rejected, and the caller may go on to read
  // it as a name.
  return text.empty() ? std::optional(point) : std::nullopt;
}

Vec3 free_place_near(const Map& map, Vec3 centre) {
  for (const Vec3 offset : free_place_offsets) {
    const NodePos cell = round_to_node(centre + offset);
    // The cell must be loaded before its definition is asked for. Any registered node that can be
    // walked through will do, not just air.
    if (map.is_loaded(cell) && map.def_at(cell).registered && !map.def_at(cell).walkable)
      return centre + offset;
  }
  // With all four neighbours blocked or not loaded, the traveller lands on the host's own
  // position.
  return centre;
}

/// Nothing when the text names neither a point nor a player who is online.
std::optional<Reply> send(Engine& engine, Player traveller, std::string_view destination,
                          std::string_view opening) {
  if (const auto point = parse_coordinates(destination)) {
    // Comes before the test for a traveller, so a point off the map is refused as such even when
    // nobody is there to be moved.
    if (!is_valid_pos(*point)) return refuse("Cannot teleport out of map bounds!");
    if (!traveller) return std::nullopt;
    traveller.set_pos(*point);
    return succeed(opening, " to ", *point);
  }
  if (!traveller) return std::nullopt;
  const Player host = engine.objects.player(destination);
  if (!host) return std::nullopt;
  const Vec3 place = free_place_near(engine.map, host.pos());
  traveller.set_pos(place);
  return succeed(opening, " to ", destination, " at ", place);
}

Reply teleport(const CommandCall& call) {
  Engine& engine = call.engine;
  // For "bob 10,5,-3" this reading finds neither a point nor a player of that full name, so the
  // second one below is tried. Only that one moves somebody else, hence the "bring" check between
  // them.
  if (const auto reply = send(engine, call.player(), call.param, "Teleporting")) return *reply;
  if (!call.holds("bring"))
    return refuse("You don't have permission to teleport other players (missing bring privilege)");
  const auto [name, destination] = split_first_word(call.param);
  if (const auto reply = send(engine, engine.objects.player(name), destination, cat("Teleporting ", name)))
    return *reply;
  return refuse("Invalid parameters (\"", call.param, "\") or player not found (see /help teleport)");
}

Reply invalid_player() { return refuse("Command called by invalid player"); }

Reply spawn(const CommandCall& call) {
  if (!call.player()) return invalid_player();
  const auto point = call.engine.settings.pos("static_spawnpoint");
  // The setting can hold a point off the map, so its bounds are checked on each use.
  if (!point || !is_valid_pos(*point)) return refuse("The spawn point is not set!");
  call.player().set_pos(*point);
  return succeed("Teleporting to spawn...");
}

Reply setspawn(const CommandCall& call) {
  if (!call.player()) return invalid_player();
  // Stores the nearest node's coordinates, not the exact position: the three numbers are joined by
  // commas in the setting and shown again in the reply.
  const auto [x, y, z] = round_to_node(call.player().pos());
  Settings& settings = call.engine.settings;
  settings.set("static_spawnpoint", cat(x, ',', y, ',', z));
  // Saving is what carries the point past a restart, so a failure here is reported with its
  // reason.
  if (const Outcome saved = settings.save(); !saved) {
    return refuse("The spawn point holds only until the server stops: ", saved.reason());
  }
  return succeed("Setting spawn point to (", x, ", ", y, ", ", z, ')');
}

}  // namespace

CommandTable teleport_commands() {
  return {
      {"teleport", "<X>,<Y>,<Z> | <to_name> | (<name> <X>,<Y>,<Z>) | (<name> <to_name>)",
       "Teleport to player or position", "teleport", teleport},
      {"spawn", "", "Teleport to the spawn point", "", spawn},
      {"setspawn", "", "Sets the spawn point to your current position", "server", setspawn},
  };
}

}  // namespace loam
