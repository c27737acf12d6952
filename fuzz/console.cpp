/*
 * Runs each line of the input as a console command in the shared session, after making ann the
 * current player if there is none. Commands over a box of more than 512 nodes are skipped.
 */
#include "fuzz/console_session.h"
#include "host/arguments.h"

namespace loam {
namespace {

constexpr int largest_box = 512;

/// The console takes boxes of millions of nodes, and their time is no finding.
bool names_a_large_box(std::string_view line, Player player) {
  try {
    Arguments arguments(line, "", player);
    const std::string command = arguments.word();
    // For `find`, one more word comes before the box and has to be read past.
    if (command == "find") arguments.word();
    return (command == "fill" || command == "count" || command == "find") &&
           arguments.box().volume() > largest_box;
  } catch (const CommandError&) {
    // A line that cannot be parsed still goes to the console, which has to cope with it.
    return false;
  }
}

}  // namespace

void fuzz(std::string_view input) {
  ConsoleSession& session = ConsoleSession::current();
  if (!session.current_player()) session.execute("join ann") || session.execute("as ann");
  for (const std::string_view line : split(input, '\n')) {
    if (!names_a_large_box(line, session.current_player())) session.execute(line);
  }
}

}  // namespace loam
