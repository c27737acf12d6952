#pragma once

#include "builtin/game/services.h"

namespace loam {

/// A stretch of time in one furnace: reads its state, burns and cooks, and writes the state back.
class Firing : Services {
 public:
  Firing(Builtin& builtin, NodePos pos) : Services(builtin), pos_(pos) {}

  /// However long: after a pause it cooks as many items and burns as much fuel as the time allows.
  void run(double elapsed);

  bool is_burning() const { return fuel_totaltime_ != 0; }
  /// How much of the present fuel is gone.
  int fuel_percent() const;
  int item_percent() const;
  std::string infotext() const;

 private:
  /// Each gives whether there is more to do.
  bool run_pass(double& elapsed);
  bool burn(double seconds);
  bool light_next_fuel();

  void use_up(std::string_view list, const Crafted& use);
  std::string item_state() const;
  std::string fuel_state() const;
  double saved(std::string_view name) const { return meta_.number(name).value_or(0); }

  const NodePos pos_;
  const MetaRef meta_ = map.meta(pos_);
  const Inventory inventory_ = meta_.inventory();
  double fuel_time_ = saved("fuel_time");
  double fuel_totaltime_ = saved("fuel_totaltime");
  double src_time_ = saved("src_time");

  // As the last pass found them.
  ItemStack source_, fuel_;
  std::optional<Crafted> cooked_;
  /// Of the last fuel that was lit.
  std::optional<double> burn_time_;
};

}  // namespace loam
