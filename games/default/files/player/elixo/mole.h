#pragma once

#include "builtin/game/services.h"

namespace loam {

/// A player in mole mode digs the two nodes ahead twice a second. On a server the mode does nothing.
class Moles : Services {
 public:
  explicit Moles(Builtin& builtin);

  void enable_mole_mode(const std::string& name) { moles_.insert(name); }
  void disable_mole_mode(const std::string& name) { moles_.erase(name); }
  void moledig(std::string_view name);
  /// The nearest of the four level directions.
  static NodePos yaw_to_vector(double yaw);

 private:
  void step(double dtime);
  void dig(Player mole, NodePos pos);

  std::set<std::string> moles_;
  double timer_ = 0;
  /// The node that is being dug: its drops go to the mole, not onto the ground.
  std::optional<NodePos> target_;
};

}  // namespace loam
