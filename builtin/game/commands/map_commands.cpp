/*
 * Lets a caller load, delete or relight a stretch of map, or clear the world's objects, by chat
 * command. The area commands share one wrapper, on_area, which turns the parameter text into two
 * corners and checks them before the handler runs, so no handler parses an area itself. Emerging
 * may go on after its command has replied: a callback from the map counts finished blocks and a
 * timer reports on them, both through one shared EmergeProgress.
 */
#include <cmath>
#include <memory>

#include "builtin/game/commands/command_table.h"
#include "builtin/game/commands/parameters.h"

namespace loam {
namespace {

constexpr double seconds_between_reports = 2;

// The corners stay as they were given, and text() shows those. Only box() rounds them to nodes,
// and that is what the map works on.
struct Area {
  Box box() const { return Box::between(round_to_node(first), round_to_node(second)); }
  std::string text() const {
    return cat("area ranging from ", to_string(first, 1), " to ", to_string(second, 1));
  }

  Vec3 first, second;
};

std::optional<Area> parse_area(std::string_view text) {
  // Splits behind the first ')': "(1,2,3) (4,5,6)" gives "(1,2,3)" and, once trimmed, "(4,5,6)".
  // Without a ')' there is no first corner to read.
  const std::size_t end_of_first = text.find(')');
  if (end_of_first == std::string_view::npos) return std::nullopt;
  const std::string_view one = text.substr(0, end_of_first + 1), other = trim(text.substr(end_of_first + 1));
  const auto first = parse_pos(one), second = parse_pos(other);
  // The second corner must open with a parenthesis, so "(1,2,3) 4,5,6" is refused whatever
  // parse_pos makes of it.
  if (!first || !second || !other.starts_with('(')) return std::nullopt;
  return Area{*first, *second};
}

/// Makes a command that works on the area which its parameter names.
auto on_area(Reply (*work)(const CommandCall&, const Area&)) {
  // Holds its own copy of the function pointer, so it can sit in the command table long after
  // on_area has returned.
  return [work](const CommandCall& call) {
    std::optional<Area> area;
    if (const auto [first_word, rest] = split_first_word(call.param); first_word == "here") {
      if (!call.player()) return refuse("Unable to get player ", call.caller, " position");
      const std::string_view radius = split_first_word(rest).word;
      // A missing or unreadable radius counts as 0. An absurd one becomes infinity, so that the
      // corners fail the check below and the command is refused, not run on the caller's own
      // position. Radius 10 at (5,0,5) gives the corners (-5,-10,-5) and (15,10,15).
      const Vec3 reach =
          Vec3{1, 1, 1} * (is_absurd_number(radius) ? HUGE_VAL : parse_number(radius).value_or(0));
      area = {call.player().pos() - reach, call.player().pos() + reach};
    } else {
      area = parse_area(call.param);
    }
    if (area && is_valid_pos(area->first) && is_valid_pos(area->second)) return work(call, *area);
    return refuse("Incorrect area format. Expected: (x1,y1,z1) (x2,y2,z2)");
  };
}

// Owned jointly by the emerge callback and the pending timer. It has its own copy of the caller's
// name because both can run after the command has ended.
struct EmergeProgress {
  Builtin& builtin;
  std::string caller;
  double start_time;
  std::int64_t done = 0, total = 0;
};

void count_block(EmergeProgress& progress, std::int64_t remaining) {
  // The first callback fixes the total: with 24 blocks remaining, this one included there are 25.
  // Later calls must leave it alone, as the remaining count is smaller by then.
  if (progress.total == 0) progress.total = remaining + 1;
  if (++progress.done != progress.total) return;
  Engine& engine = progress.builtin.engine;
  const double milliseconds = (engine.clock.game_time() - progress.start_time) * 1000;
  engine.chat_send_player(progress.caller, cat("Finished emerging ", progress.total, " blocks in ",
                                               fixed_text(milliseconds, 2), "ms."));
}

void report_later(const std::shared_ptr<EmergeProgress>& progress) {
  progress->builtin.after(seconds_between_reports, [progress] {
    const auto& [builtin, caller, start_time, done, total] = *progress;
    // Ends the chain of timers once the last block is counted. It also returns while total is
    // still 0, which keeps the division below from meeting a zero.
    if (done == total) return;
    const std::string percent = fixed_text(100.0 * static_cast<double>(done) / static_cast<double>(total), 1);
    builtin.engine.chat_send_player(
        caller, cat("emergeblocks update: ", done, '/', total, " blocks emerged (", percent, "%)"));
    // Each timer fires once and arms the next, handing on the shared progress.
    report_later(progress);
  });
}

Reply emergeblocks(const CommandCall& call, const Area& area) {
  const auto progress = std::make_shared<EmergeProgress>(
      EmergeProgress{call.builtin, call.caller, call.engine.clock.game_time()});
  call.engine.map.emerge(area.box(),
                         [progress](BlockPos, std::int64_t remaining) { count_block(*progress, remaining); });
  report_later(progress);
  return succeed("Started emerge of ", area.text());
}

Reply deleteblocks(const CommandCall& call, const Area& area) {
  return call.engine.map.delete_area(area.box()) ? succeed("Successfully cleared ", area.text())
                                                 : refuse("Failed to clear one or more blocks in area");
}

Reply fixlight(const CommandCall& call, const Area& area) {
  return call.engine.map.fix_light(area.box()) ? succeed("Successfully reset light in the ", area.text())
                                               : refuse("Failed to load one or more blocks in area");
}

Reply clearobjects(const CommandCall& call) {
  const std::string_view mode = call.param.empty() ? "quick" : call.param;
  if (mode != "quick" && mode != "full") return refuse("Invalid usage, see /help clearobjects.");
  Engine& engine = call.engine;
  engine.log.action(call.caller, " clears all objects (", mode, " mode).");
  // Players are told before the clearing starts, since the call below returns only when it is
  // over.
  engine.chat_send_all(cat("Clearing all objects.  This may take long.  You may experience a timeout.  (by ",
                           call.caller, ')'));
  engine.objects.clear(mode == "full" ? Objects::Clearing::full : Objects::Clearing::quick);
  engine.log.action("Object clearing done.");
  engine.chat_send_all("*** Cleared all objects.");
  return {};
}

}  // namespace

// A row gives the command's name, its parameters, its help text, the privilege it asks for and the
// function that runs it.
CommandTable map_commands() {
  constexpr std::string_view area = "(here [<radius>]) | (<pos1> <pos2>)";
  return {
      {"emergeblocks", area,
       "Load (or, if nonexistent, generate) map blocks contained in area pos1 to pos2 (<pos1> and <pos2> "
       "must be in parentheses)",
       "server", on_area(emergeblocks)},
      {"deleteblocks", area,
       "Delete map blocks contained in area pos1 to pos2 (<pos1> and <pos2> must be in parentheses)",
       "server", on_area(deleteblocks)},
      {"fixlight", area,
       "Resets lighting in the area between pos1 and pos2 (<pos1> and <pos2> must be in parentheses)",
       "server", on_area(fixlight)},
      {"clearobjects", "[full|quick]", "Clear all objects in world", "server", clearobjects},
  };
}

}  // namespace loam
