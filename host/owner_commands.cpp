// The commands that need no player: time, building, saving.
#include <limits>

#include "host/commands.h"
#include "host/descriptions.h"

namespace loam {
namespace {

constexpr int max_steps = std::numeric_limits<int>::max();

// The condition holds for the first `steps` calls and then fails: 2 gives true, true, false, and 0
// fails at once.
Json take_steps(Console& console, int steps) {
  console.step_while([&] { return steps-- > 0; });
  return {};
}

Json step(Console& console, Arguments& arguments) {
  const int steps = arguments.has_more() ? arguments.integer(0, max_steps) : 1;
  arguments.finish();
  return take_steps(console, steps);
}

// Rounds up to whole steps: with steps of 0.1 seconds, 0.25 seconds take 3. The tolerance comes
// off first, or a quotient such as 3.0000000000000004 would cost a fourth step.
Json wait(Console& console, Arguments& arguments) {
  const double seconds = arguments.number();
  arguments.finish();
  const double step_length = console.engine.step_length();
  // Keeps the number of steps within an int, so that the cast below cannot overflow.
  const double longest = std::floor(max_steps * step_length);
  if (seconds < 0 || seconds > longest)
    throw CommandError(cat("the time is from 0 to ", longest, " seconds"));
  return take_steps(console, static_cast<int>(std::ceil((seconds - time_tolerance) / step_length)));
}

// Gives a node with only its type set; `set` may add a param2 afterwards.
Node take_node(const ItemTypes& types, Arguments& arguments) {
  const std::string name = arguments.word();
  const NodeDef* def = types.find_node(name);
  if (!def) throw CommandError(cat("there is no node type ", quote_text(name), "; `items` lists the names"));
  if (def->id == ContentId::ignore)
    throw CommandError("ignore stands for land that is not loaded, and cannot be set");
  return {def->id};
}

// Loads the whole box before it sets anything. A node that cannot be set does not end the loop:
// the others are still set and stay so, and the error names the first that failed.
Json set_all(Engine& engine, const Box& box, Node node) {
  std::optional<NodePos> unloaded;
  require(engine.run_guarded([&] {
    engine.map.emerge_now(box);
    for (const NodePos pos : box) {
      if (!engine.map.set(pos, node) && !unloaded) unloaded = pos;
    }
  }));
  // Thrown only after the guarded run has ended, so this error does not pass through
  // `run_guarded`.
  if (unloaded)
    throw CommandError(cat("the land at ", *unloaded, " could not be loaded, and stays as it is"));
  return {};
}

Json set(Console& console, Arguments& arguments) {
  const NodePos pos = arguments.node_pos();
  Node node = take_node(console.engine.types, arguments);
  // The range is that of the 8 bits that hold param2, so the cast loses nothing.
  if (arguments.has_more()) node.param2 = static_cast<std::uint8_t>(arguments.integer(0, 255));
  arguments.finish();
  return set_all(console.engine, {pos, pos}, node);
}

Json fill(Console& console, Arguments& arguments) {
  const Box box = arguments.box();
  const Node node = take_node(console.engine.types, arguments);
  arguments.finish();
  return set_all(console.engine, box, node);
}

Json save(Console& console, Arguments& arguments) {
  // Leftover words are refused before anything is written; `quit` likewise checks them before it
  // shuts down.
  arguments.finish();
  require(console.engine.save());
  return {};
}

Json quit(Console& console, Arguments& arguments) {
  arguments.finish();
  require(console.shut_down());
  return {};
}

Json help(Console&, Arguments& arguments) {
  if (!arguments.has_more()) return help_lines();
  const Command& command = find_command(arguments.word());
  arguments.finish();
  return help_lines(command);
}

// Each row gives the name, the words it takes, the explanation and the function. Only `help` adds
// a function that puts its result into words.
constexpr Command owner_table[] = {
    {"step", "[N]", "let one server step pass, or N", step},
    {"wait", "SECONDS", "let that much time pass", wait},
    {"set", "X Y Z NAME [PARAM2]", "set a node", set},
    {"fill", "BOX NAME", "set every node of a box", fill},
    {"save", "", "save the world now", save},
    {"quit", "", "save and stop", quit},
    {"help", "[COMMAND]", "list the commands, or explain one", help, describe_lines},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const Command> owner_commands() { return owner_table; }

}  // namespace loam
