/*
 * Looks up who changed a node and reverts what an actor did, using the engine's rollback record. A
 * check takes two steps: the command stores its numbers under the caller's name, and that player's
 * next punch on a node takes them out and runs the query there. The command and the punch callback
 * share one map of pending checks for this. A revert runs at once and answers with its log.
 */
#include <algorithm>
#include <map>
#include <memory>

#include "builtin/game/commands/command_table.h"
#include "builtin/game/commands/parameters.h"

namespace loam {
namespace {

constexpr int default_check_seconds = 86400, default_check_limit = 5, max_check_limit = 100;
constexpr int default_revert_seconds = 60;
constexpr std::size_t max_log_lines = 100;

struct Check {
  int range, seconds, limit;
};

/// By the name of the player whose next punch each waits for.
using PendingChecks = std::map<std::string, Check>;

Reply disabled() { return refuse("Rollback functions are disabled."); }
Reply invalid() { return refuse("Invalid parameters. See /help rollback and /help rollback_check."); }

/// The digits after any blanks, or else the default. Nothing for a number that is too large.
std::optional<int> take_number(std::string_view& text, int by_default) {
  skip_blanks(text);
  const std::string_view digits = take_digits(text);
  return digits.empty() ? by_default : parse_int(digits);
}

Reply rollback_check(const CommandCall& call, PendingChecks& pending) {
  if (!call.engine.rollback.is_enabled()) return disabled();
  // Anything before the first digit is skipped. With no digit the search gives npos, on which
  // substr would throw, so it is capped to the size and all three numbers take their defaults. "5
  // 3600" means range 5, 3600 seconds and limit 5.
  std::string_view rest =
      call.param.substr(std::min(call.param.find_first_of("0123456789"), call.param.size()));
  const auto range = take_number(rest, 0);
  const auto seconds = take_number(rest, default_check_seconds);
  const auto limit = take_number(rest, default_check_limit);
  // An empty limit is a number too large to hold, so it gets the same answer as one above the
  // maximum. The test comes before the general one, which would otherwise hide that reason.
  if (!limit || *limit > max_check_limit) return refuse("That limit is too high!");
  if (!range || !seconds) return invalid();

  // A second command before the punch replaces the first, so a player has at most one check
  // waiting.
  pending[call.caller] = {*range, *seconds, *limit};
  return succeed("Punch a node (range=", *range, ", seconds=", *seconds, "s, limit=", *limit, ')');
}

void run_check(Engine& engine, std::string_view name, NodePos pos, const Check& check) {
  const auto tell = [&](const auto&... pieces) { engine.chat_send_player(name, cat(pieces...)); };
  tell("Checking ", pos, "...");
  // Asked again here, since any amount of time may lie between the command and the punch.
  if (!engine.rollback.is_enabled()) return tell("Rollback functions are disabled");

  const std::vector<NodeChange> changes =
      engine.rollback.changes_near(pos, check.range, check.seconds, check.limit);
  if (changes.empty()) tell("Nobody has touched the specified location in ", check.seconds, " seconds");
  // Goes through the changes from last to first, the reverse of the order in which the engine
  // returned them.
  for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
    tell(change->pos, ' ', change->actor, ' ', change->old_node, " -> ", change->new_node, ' ',
         engine.clock.wall_time() - change->time, " seconds ago.");
  }
}

std::string revert_text(const RevertReport& report) {
  std::string text;
  // A log of exactly 100 lines is still shown. From 101 on, a notice stands in for all of it, and
  // the outcome follows either way.
  if (report.log.size() > max_log_lines) {
    text = "(log is too long to show)\n";
  } else {
    for (const std::string& line : report.log) text += line + '\n';
  }
  return text + (report.success ? "Reverting actions succeeded." : "Reverting actions FAILED.");
}

Reply rollback(const CommandCall& call) {
  if (!call.engine.rollback.is_enabled()) return disabled();
  const std::size_t colon = call.param.find(':');
  const WordAndRest after_colon =
      colon == std::string_view::npos ? WordAndRest() : split_first_word(call.param.substr(colon + 1));
  // A word right behind the first colon is an actor, taken as written: ":player:bob 30" gives
  // "player:bob". Without a colon the first word is a player's name, so "bob 30" leads to the same
  // actor.
  const bool names_actor = !after_colon.word.empty();
  auto [name, rest] = names_actor ? after_colon : split_first_word(trim(call.param));
  const auto seconds = take_number(rest, default_revert_seconds);
  if (name.empty() || !seconds) return invalid();

  const std::string actor = cat(names_actor ? "" : "player:", name);
  // Sent before the revert, so the caller sees what was understood before the result arrives.
  call.engine.chat_send_player(call.caller,
                               cat("Reverting actions of ", actor, " since ", *seconds, " seconds."));
  const RevertReport report = call.engine.rollback.revert(actor, *seconds);
  return {report.success, revert_text(report)};
}

}  // namespace

CommandTable rollback_commands(Builtin& builtin) {
  // Shared ownership keeps the map alive for as long as either the punch callback or the command
  // still exists.
  const auto rollback_punch_callbacks = std::make_shared<PendingChecks>();
  builtin.register_on_punchnode([&engine = builtin.engine, rollback_punch_callbacks](const NodePunch& punch) {
    // extract takes the entry out before the check runs, so one command answers one punch. The
    // extracted node owns the name and the numbers while run_check uses them.
    if (const auto pending = rollback_punch_callbacks->extract(punch.puncher.name())) {
      run_check(engine, pending.key(), punch.pos, pending.mapped());
    }
  });

  return {
      {"rollback_check", "[<range>] [<seconds>] [<limit>]",
       "Check who last touched a node or a node near it within the time specified by <seconds>. Default: "
       "range = 0, seconds = 86400 = 24h, limit = 5",
       "rollback",
       [rollback_punch_callbacks](const CommandCall& call) {
         return rollback_check(call, *rollback_punch_callbacks);
       }},
      {"rollback", "(<name> [<seconds>]) | (:<actor> [<seconds>])",
       "Revert actions of a player. Default for <seconds> is 60", "rollback", rollback},
  };
}

}  // namespace loam
