#pragma once

#include "games/default/files/mobs_nuvo/mob_part.h"

namespace loam {

/// The text over a mob: its name, or for a moment its health, in a colour that tells how it fares.
class MobNameTag : MobPart {
 public:
  explicit MobNameTag(Mob& mob);

  const std::string& own_name() const { return nametag2 ? *nametag2 : nametag; }
  void rename(std::string_view name);
  /// Until `htimer` has run out; not at all where the health text is switched off.
  void show_health();
  /// About once a second.
  void count_down();
  void update_tag() const;

  /// What is shown.
  std::string nametag;
  /// The name, while the health is shown.
  std::optional<std::string> nametag2;
  /// Seconds until the name comes back, and until a feeder hears again that the mob is at full health.
  int htimer = 0;
};

}  // namespace loam
