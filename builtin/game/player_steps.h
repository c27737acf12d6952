#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "builtin/game/callback_list.h"
#include "engine/objects/objects.h"

namespace loam {

/// Yields the players who were connected when it was made, one at a time. One who has left since still takes
/// a turn, as a handle on nobody.
class PlayerIter {
 public:
  explicit PlayerIter(const Objects& objects)
      : players_(objects.players().begin(), objects.players().end()) {}

  std::optional<Player> next() {
    return next_ < players_.size() ? std::optional(players_[next_++]) : std::nullopt;
  }

 private:
  std::vector<Player> players_;
  std::size_t next_ = 0;
};

/// Gets the length of this one server step, and those players of the batch who are still connected.
using PlayerStep = std::function<void(double dtime, std::span<const Player> batch)>;

/// Spreads per-player work over the server steps. Every forced function runs in each step on the next batch
/// of players; the ordinary ones take turns, one in each step, and share a batch for a whole round.
class PlayerSteps {
 public:
  PlayerSteps(const Objects& objects, Log& log, const int& batch_size);

  void add(PlayerStep step, bool force, std::string_view origin);
  void run(double dtime);

 private:
  using Steps = CallbackList<void(double, std::span<const Player>)>;
  struct Lane {
    Steps steps;
    std::optional<PlayerIter> rotation;
    std::vector<Player> batch;
  };

  void draw_batch(Lane& lane) const;
  static void run_step(Lane& lane, std::size_t index, double dtime);

  const Objects& objects_;
  const int& batch_size_;
  Lane forced_, ordinary_;
  std::size_t turn_ = 0, turns_in_round_ = 0;
};

}  // namespace loam
