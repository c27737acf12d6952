#pragma once

#include "builtin/game/services.h"

namespace loam {

/// Each player hears one looped crackle from the middle of the flames nearby, the louder the more there are.
class FlameSound : Services {
 public:
  explicit FlameSound(Builtin& builtin);

  void update_player_sound(Player player);

 private:
  struct Listener {
    std::optional<SoundHandle> sound;
    double since_update = 0;
  };

  void step(Player player, double dtime);
  void silence(Listener& listener);

  const NodeSet& flames_ = types.node_set({"fire:basic_flame", "fire:permanent_flame"});
  ByName<Listener> listeners_;
};

}  // namespace loam
