#include "builtin/game/player_steps.h"

namespace loam {

PlayerSteps::PlayerSteps(const Objects& objects, Log& log, const int& batch_size)
    : objects_(objects), batch_size_(batch_size), forced_{Steps(log)}, ordinary_{Steps(log)} {}

void PlayerSteps::add(PlayerStep step, bool force, std::string_view origin) {
  // An empty one still takes its turn in a round, and does nothing in it.
  if (!step) step = [](double, std::span<const Player>) {};
  (force ? forced_ : ordinary_).steps.append(std::move(step), origin);
}

void PlayerSteps::run(double dtime) {
  if (forced_.steps.size() > 0) {
    draw_batch(forced_);
    for (std::size_t index = 0; index < forced_.steps.size(); ++index) run_step(forced_, index, dtime);
  }
  if (ordinary_.steps.size() > 0) {
    if (turn_ == turns_in_round_) {
      turn_ = 0;
      turns_in_round_ = ordinary_.steps.size();
      draw_batch(ordinary_);
    }
    run_step(ordinary_, turn_++, dtime);
  }
}

void PlayerSteps::draw_batch(Lane& lane) const {
  lane.batch.clear();
  for (int drawn = 0; drawn < batch_size_; ++drawn) {
    if (!lane.rotation) lane.rotation.emplace(objects_);
    const std::optional<Player> player = lane.rotation->next();
    // A batch never runs on into the next rotation, even when that leaves it empty.
    if (!player) return lane.rotation.reset();
    lane.batch.push_back(*player);
  }
}

void PlayerSteps::run_step(Lane& lane, std::size_t index, double dtime) {
  std::erase_if(lane.batch, [](Player player) { return !player; });
  lane.steps.call(index, dtime, lane.batch);
}

}  // namespace loam
