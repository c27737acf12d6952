#include "games/default/files/default/firing.h"

#include <algorithm>

namespace loam {
namespace {

int percent(double part, double whole) { return static_cast<int>(std::floor(part / whole * 100)); }

/// A recipe that takes no time is none that a furnace can use.
std::optional<Crafted> if_timed(std::optional<Crafted> use) {
  return use && use->time != 0 ? use : std::nullopt;
}

}  // namespace

void Firing::run(double elapsed) {
  while (run_pass(elapsed) && elapsed > 0) {
  }
  if (burn_time_) fuel_totaltime_ = std::min(fuel_totaltime_, *burn_time_);
  if (source_.empty()) src_time_ = 0;

  meta_.set_number("fuel_totaltime", fuel_totaltime_);
  meta_.set_number("fuel_time", fuel_time_);
  meta_.set_number("src_time", src_time_);
}

bool Firing::run_pass(double& elapsed) {
  source_ = inventory_.stack("src", 0);
  fuel_ = inventory_.stack("fuel", 0);
  cooked_ = if_timed(recipes.cook(source_));

  // An item that waits for room in "dst" makes this 0, so the fuel waits with it.
  double seconds = std::min(elapsed, fuel_totaltime_ - fuel_time_);
  if (cooked_) seconds = std::min(seconds, cooked_->time - src_time_);
  // A quick item put in the place of a slow one takes over its progress, and may be done at once; but time
  // never runs back, or the fuel would burn backwards.
  seconds = std::max(seconds, 0.0);
  elapsed -= seconds;
  return fuel_time_ < fuel_totaltime_ ? burn(seconds) : light_next_fuel();
}

bool Firing::burn(double seconds) {
  fuel_time_ += seconds;
  if (!cooked_) return false;
  src_time_ += seconds;
  if (src_time_ < cooked_->time) return true;
  if (!inventory_.has_room("dst", cooked_->output)) return false;

  inventory_.add("dst", cooked_->output);
  use_up("src", *cooked_);
  src_time_ -= cooked_->time;
  return true;
}

bool Firing::light_next_fuel() {
  const std::optional<Crafted> lit = cooked_ ? if_timed(recipes.burn(fuel_)) : std::nullopt;
  if (lit) {
    use_up("fuel", *lit);
    burn_time_ = lit->time;
    fuel_totaltime_ = lit->time + (fuel_totaltime_ - fuel_time_);
  } else {
    fuel_totaltime_ = src_time_ = 0;
  }
  fuel_time_ = 0;
  return lit.has_value();
}

void Firing::use_up(std::string_view list, const Crafted& use) {
  inventory_.set_list(list, use.inputs_after);
  for (const ItemStack& extra : use.extras) builtin.spawn_item(pos_.above().centre(), extra);
}

int Firing::fuel_percent() const { return is_burning() ? percent(fuel_time_, fuel_totaltime_) : 0; }

int Firing::item_percent() const { return cooked_ ? percent(src_time_, cooked_->time) : 0; }

std::string Firing::item_state() const {
  if (!cooked_) return source_.empty() ? "Empty" : "Not cookable";
  return item_percent() > 100 ? "100% (output full)" : cat(item_percent(), "%");
}

std::string Firing::fuel_state() const {
  return is_burning() || !fuel_.empty() ? cat(fuel_percent(), "%") : "Empty";
}

std::string Firing::infotext() const {
  return cat("Furnace ", is_burning() ? "active" : "inactive", "\n(Item: ", item_state(),
             "; Fuel: ", fuel_state(), ")");
}

}  // namespace loam
