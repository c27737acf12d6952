#pragma once

#include "engine/server/engine.h"

namespace loam {

/// The settings of the creatures, as they were at load.
class MobSettings {
  bool on_unless_false(std::string_view name) const { return engine_.settings.flag(name).value_or(true); }
  bool off_unless_true(std::string_view name) const { return engine_.settings.flag(name).value_or(false); }
  double number(std::string_view name, double usual) const {
    return engine_.settings.number(name).value_or(usual);
  }

  const Engine& engine_;

 public:
  explicit MobSettings(const Engine& engine) : engine_(engine) {}

  bool spawn = on_unless_false("mobs_spawn");
  bool spawn_protected = on_unless_false("mobs_spawn_protected");
  bool drop_items = on_unless_false("mobs_drop_items");
  bool griefing = on_unless_false("mobs_griefing");
  /// Wild mobs go when their land is unloaded; otherwise when their lifetime is up.
  bool remove_far = on_unless_false("remove_far_mobs");
  bool peaceful = off_unless_true("only_peaceful_mobs");
  bool creative = off_unless_true("creative_mode");
  // These two keys mean the opposite of what they say, and stored settings rely on it.
  bool blood = off_unless_true("mobs_disable_blood");
  bool health_text = !off_unless_true("mob_show_health");

  double difficulty = number("mob_difficulty", 1);
  double chance_multiplier = number("mob_chance_multiplier", 1);
  double max_objects = *engine_.settings.number("max_objects_per_block");
  double count_radius = 2 * block_size * *engine_.settings.number("active_block_range");

  double lifetime = engine_.is_singleplayer() ? 1200 : 300;
  double spawn_interval = engine_.is_singleplayer() ? 10 : 60;
  bool path_search = engine_.is_singleplayer();
};

}  // namespace loam
