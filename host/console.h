#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/server/client.h"
#include "host/output.h"
#include "host/pace.h"

namespace loam {

/// Stands where a game client would: it delivers what players do and shows what they would see. It holds no
/// game rule.
class Console {
 public:
  Console(Engine& engine, Output& output, std::function<bool()> is_interrupted)
      : engine(engine), output(output), is_interrupted_(std::move(is_interrupted)) {}

  /// Runs the line's command, if it has one, and answers. False when the command failed.
  bool execute(std::string_view line);
  bool is_running() const { return !engine.should_stop() && !is_interrupted_(); }
  /// Only the first call does anything; each gives how that went.
  Outcome shut_down();

  /// From now on a step waits for its time.
  const Pace& run_in_real_time() { return pace_.emplace(engine.step_length()); }
  void step();
  /// Steps while the world runs and `goes_on` says so.
  void step_while(const std::function<bool()>& goes_on);

  Outcome join(const Login& login);
  void switch_to(Player player) { player_ = player; }
  /// May be nobody.
  Player current_player() const { return player_; }
  /// Throws `CommandError` when there is no current player.
  Client client() const;

  Engine& engine;
  Output& output;

 private:
  Answer run_command(std::string_view line);

  std::function<bool()> is_interrupted_;
  Player player_;
  std::optional<Pace> pace_;
  std::optional<Outcome> shutdown_;
};

}  // namespace loam
