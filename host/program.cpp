/*
 * Runs the program from its arguments to its exit status. The options choose the input and the
 * output, then the world is started and a console carries out the lines, either as a script or
 * live at a terminal. A script moves time only through its commands, while live play also steps
 * the world by the real clock.
 */
#include "host/program.h"

#include <chrono>
#include <ostream>
#include <random>

#include "host/console.h"
#include "host/line_reader.h"
#include "host/options.h"
#include "host/running_world.h"

namespace loam {
namespace {

/// How long a signal may go unnoticed while a script's next line is awaited.
constexpr std::chrono::milliseconds signal_latency{50};
// Fixed, so that a script without `--seed` starts from the same seed each time.
constexpr std::uint64_t scripted_seed = 1;

EngineOptions engine_options(const Options& options, bool live) {
  EngineOptions chosen = options.engine;
  chosen.seed = options.seed.value_or(live ? std::random_device()() : scripted_seed);
  // Scripts keep the wall time of the given options, which do not depend on the real clock.
  if (live) chosen.wall_time = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  return chosen;
}

/// Gives whether every command succeeded.
bool play_script(Console& console, LineReader& input) {
  bool succeeded = true;
  while (console.is_running() && !input.at_end()) {
    // An empty result only means that the wait ran out, and the loop then checks again whether to
    // go on. A failed command does not end the script, but the result stays false.
    if (const auto line = input.next(signal_latency)) succeeded &= console.execute(*line);
  }
  return succeeded;
}

void play_live(Console& console, LineReader& input) {
  const Pace& pace = console.run_in_real_time();
  console.output.greet();
  if (console.engine.is_singleplayer()) {
    // A refused join is logged and play goes on without a player.
    if (const Outcome joined = console.join({.name = "singleplayer"}); !joined)
      console.engine.log.error(joined.reason());
  }
  while (console.is_running() && !input.at_end()) {
    console.output.prompt(console.engine, console.current_player());
    // Waits for a line no longer than until the next step. A line may come early, so whether a
    // step is due is asked separately afterwards.
    if (const auto line = input.next(pace.time_to_next_step())) console.execute(*line);
    if (pace.is_step_due()) console.step();
  }
}

int play(const Options& options, const Surroundings& surroundings) {
  const bool live = surroundings.input_is_terminal && !options.script;
  // Input and output are made before the world, and so outlive it; the world logs to the output
  // until its end.
  LineReader input = options.script ? LineReader(*options.script) : LineReader(surroundings.input);
  const auto output = options.json ? make_json_output(surroundings) : make_text_output(surroundings);
  RunningWorld world(engine_options(options, live), *output, surroundings.err);

  Console console(world.engine(), *output, surroundings.is_interrupted);
  bool succeeded = true;
  if (live) {
    play_live(console, input);
  } else {
    succeeded = play_script(console, input);
  }
  if (!console.shut_down()) succeeded = false;
  // Shutting down may still cause events, so they are shown after it.
  output->show_events(world.engine());
  return succeeded ? 0 : exit_command_or_save_failed;
}

}  // namespace

int run_program(const std::vector<std::string>& arguments, const Surroundings& surroundings) {
  try {
    const Options options = parse_options(arguments);
    if (!options.help) return play(options, surroundings);
    surroundings.out << *options.help;
    return 0;
  } catch (const std::exception& error) {
    surroundings.err << "loam: " << error.what() << std::endl;
    return exit_could_not_start;
  }
}

}  // namespace loam
