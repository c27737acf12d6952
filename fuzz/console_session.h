#pragma once

#include <algorithm>
#include <fstream>
#include <sstream>

#include "fuzz/target.h"
#include "host/console.h"
#include "host/running_world.h"
#include "tests/scratch_directory.h"

namespace loam {

/// The whole game behind its console: a server on which ann is the operator and bob a guest.
///
/// A world takes far longer to start than a line to run, so it serves many inputs, and one input alone may
/// not repeat a finding. Its lines go to "session.loam" in the working directory, which does, through `loam`.
class ConsoleSession {
 public:
  /// The last input's, unless that is used up. Output for scripts and for people take turns.
  static ConsoleSession& current() {
    static std::unique_ptr<ConsoleSession> session;
    if (!session || session->lines_left_ <= 0 || session->engine().should_stop()) {
      const bool json = !session || !session->json_;
      if (session) must(bool(session->console_.shut_down()), "the world can be saved", session->err_.str());
      session.reset();
      session.reset(new ConsoleSession(json));
    }
    return *session;
  }

  Engine& engine() const { return world_.engine(); }
  Player current_player() const { return console_.current_player(); }

  /// Gives whether the command succeeded.
  bool execute(std::string_view line) {
    if (engine().should_stop()) return false;
    script_ << line << std::endl;
    --lines_left_;
    steps_left_ = steps_per_line;
    out_.str({});
    const bool succeeded = console_.execute(line);

    const Outcome sound = engine().run_guarded([] {});
    must(bool(sound), "no line makes a handler fail", sound.reason());
    if (json_) {
      check_json(line, succeeded);
    } else {
      check_text();
    }
    return succeeded;
  }

 private:
  static constexpr int lines_per_world = 1000;
  /// A longer wait is cut short as a signal would cut it.
  static constexpr int steps_per_line = 4;

  explicit ConsoleSession(bool json)
      : json_(json),
        output_((json ? make_json_output : make_text_output)(surroundings_)),
        world_({.world_directory = directory_.path(),
                .seed = 1,
                .multiplayer = true,
                .settings = {{"mg_name", "void"},
                             {"name", "ann"},
                             {"active_block_range", "0"},
                             {"enable_rollback_recording", "true"}}},
               *output_, err_),
        console_(engine(), *output_, [this] { return steps_left_-- <= 0; }) {
    script_ << "# loam --multiplayer --set mg_name=void --set name=ann --set active_block_range=0"
            << " --set enable_rollback_recording=true" << (json ? " --json\n" : "\n");
    for (const char* line :
         {"fill -3 0 -3 3 0 3 default:stone", "set 1 1 1 default:chest", "join bob", "join ann"})
      must(execute(line), "the session starts", out_.str());
  }

  void check_json(std::string_view line, bool succeeded) const {
    const std::string text = out_.str();
    if (trim(line).empty() || trim(line).starts_with('#'))
      return must(text.empty(), "a comment has no answer");
    must(text.find('\n') + 1 == text.size(), "a command is answered in one line", text);
    must(text.starts_with(succeeded ? "{\"ok\":true," : "{\"ok\":false,"), "the answer tells the outcome",
         text);
    must(text.size() > longest_parsed_answer || Json::accept(text), "the answer is JSON", text);
  }

  void check_text() const {
    const std::string text = out_.str();
    const auto steers = [](unsigned char c) { return (c < ' ' && c != '\n') || c == 0x7f; };
    must(std::none_of(text.begin(), text.end(), steers), "no input can steer the terminal", quote_text(text));
  }

  static constexpr std::size_t longest_parsed_answer = 4096;

  const bool json_;
  int lines_left_ = lines_per_world;
  int steps_left_ = 0;
  ScratchDirectory directory_;
  std::ofstream script_{"session.loam"};
  std::ostringstream out_, err_;
  const Surroundings surroundings_{.out = out_, .err = err_};
  std::unique_ptr<Output> output_;
  RunningWorld world_;
  Console console_;
};

}  // namespace loam
