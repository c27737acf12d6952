#pragma once

#include <optional>
#include <string>

#include "builtin/game/builtin.h"

namespace loam {

/// A stack that lies loose in the world: it falls, slides, drifts, merges with its like, burns and expires.
/// Made by `Builtin::spawn_item`; found with `object.entity<DroppedItem>()`.
class DroppedItem : public Entity {
 public:
  static constexpr std::string_view type_name = "__builtin:item";

  /// What all dropped items share, worked out once at load.
  struct Rules {
    Builtin& builtin;
    /// For ever when 0 or less.
    double time_to_live;
    double gravity;
    const NodeSet& lava;
    const NodeSet& slippery;
  };

  static void register_type(Builtin& builtin);
  explicit DroppedItem(const Rules& rules) : rules_(rules) {}

  const ItemStack& stack() const { return stack_; }
  std::string itemstring() const { return stack_.to_string(); }
  void set_item(ItemStack stack);
  /// Moves what fits into the player's list "main". The entity goes when nothing is left.
  void give_to(Player player);
  bool try_merge_with(DroppedItem& other);

  void on_activate(std::string_view saved, double seconds_unloaded) override;
  void on_step(double dtime) override;
  bool on_punch(const Punch& punch) override;
  std::string snapshot() const override;

  /// Seconds since it was dropped or last merged.
  double age = 0;
  std::optional<std::string> dropped_by;

 private:
  static constexpr double bare_half_size = 0.3;

  void vanish();
  void burn();
  void merge_with_neighbours();
  void settle(bool moving, bool slippery);

  const Rules& rules_;
  ItemStack stack_;
  double half_height_ = bare_half_size;
  bool moving_state_ = true;
  bool slippery_state_ = false;
};

}  // namespace loam
