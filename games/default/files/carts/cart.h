#pragma once

#include "games/default/files/carts/carts.h"
#include "games/default/files/carts/rolling_sound.h"

namespace loam {

/// It collides with nothing, and makes up its mind only when it reaches a new rail, turns round or is
/// punched. How it rolls is in cart_motion.cpp.
class Cart : public Entity, Services {
 public:
  Cart(Builtin& builtin, Carts& carts, Creative& creative, PlayerApi& player_api)
      : Services(builtin), carts_(carts), creative_(creative), player_api_(player_api) {}

  void on_activate(std::string_view saved, double seconds_unloaded) override;
  void on_step(double dtime) override;
  bool on_punch(const Punch& punch) override;
  void on_rightclick(Player clicker) override;
  void on_detach_child(ObjectRef child) override;
  std::string snapshot() const override;
  std::string save() override;

 private:
  struct Motion {
    Vec3 pos, velocity;
    /// Along the direction.
    double acceleration = 0;
  };

  void push(const Punch& punch, Player puncher);
  void pick_up(Player player);
  bool is_abandoned(double dtime);
  void vanish();
  void load_items();
  void show_direction(int old_slope);

  void roll(double dtime);
  void handle_rail(NodePos dir, bool punched, double dtime);
  Motion come_to_stop(Vec3 pos, bool at_dead_end) const;
  Motion follow_rail(Motion motion, NodePos dir, bool punched) const;
  Motion cap_speed(Motion motion) const;

  Carts& carts_;
  Creative& creative_;
  PlayerApi& player_api_;
  RollingSound sound_{builtin};

  Player driver_;
  /// Of a punch that the next step is to apply.
  std::optional<Vec3> impulse_;
  /// The last rail that it handled, and what it chose there.
  std::optional<NodePos> old_pos_;
  NodePos old_dir_{1, 0, 0};
  KeyTurn old_switch_ = KeyTurn::unknown;
  RailKind railtype_;
  /// Stays set when the items are taken out: a freight cart waits for its next load.
  bool has_carried_items_ = false;
  double idle_seconds_ = 0;
};

/// Where the rider sits in a cart that leans with its slope of -1, 0 or 1.
Attachment rider_attachment(Player rider, ObjectRef cart, int slope);
EyeOffset rider_eye_offset(int slope);

}  // namespace loam
