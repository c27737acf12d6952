// Timed effects on players. An effect lasts some seconds or repeats an action; effects that share a group
// replace each other. They are listed on the screen, wait for a player who leaves, and in single-player
// outlast a restart.
#pragma once

#include "builtin/game/services.h"

namespace loam {

struct Effect {
  std::string playername;
  int effect_id = 0;
  std::string effect_type_id;
  /// By the wall clock.
  std::int64_t start_time = 0, repeat_interval_start_time = 0;
  /// Seconds from the start; for a repeating effect, the repetitions still to come.
  double time_left = 0;
  /// Seconds from the start of the interval to the next repetition.
  std::optional<double> repeat_interval_time_left;
  /// What the type's `apply` gave.
  Value metadata;

  /// The same effect with the time that has passed taken off.
  Effect as_of(std::int64_t now) const;
  Value to_value() const;
  static std::optional<Effect> from_value(const Value& saved);
};

struct EffectType {
  std::string description;
  std::string icon;
  std::vector<std::string> groups;
  /// Runs at the start, where `false` makes the effect fail, or else at every repetition.
  std::function<Value(Player)> apply;
  std::function<void(const Effect&, Player)> cancel;
  bool hidden = false;
  bool cancel_on_death = true;
  std::optional<double> repeat_interval;
};

class Effectra : Services {
 public:
  explicit Effectra(Builtin& builtin);

  void register_effect_type(std::string_view type_id, EffectType type);
  /// The duration is in seconds, or for a repeating type in repetitions. Gives the new effect's id.
  std::optional<int> apply_effect_type(std::string_view type_id, double duration, Player player,
                                       std::optional<double> repeat_time_left = {});
  void cancel_effect(int effect_id);
  void cancel_effect_group(std::string_view group, std::string_view player_name);
  std::vector<Effect> get_player_effects(std::string_view player_name) const;
  void save_to_file() const;

  void hud_update(Player player) const;
  void hud_clear(Player player);

  ByName<EffectType> effect_types;
  ByName<std::vector<Effect>> inactive_effects;
  int last_effect_id = 0;
  bool use_hud = true;

 private:
  struct HudLine {
    int row = 0;
    std::optional<HudId> text_id, icon_id;
  };
  using HudLines = std::map<int, HudLine>;

  const EffectType& type_of(const Effect& effect) const { return effect_types.at(effect.effect_type_id); }
  void repeater(int effect_id);
  void end_at_death(Player player);
  void suspend(Player player);
  void resume(Player player);
  void load_from_file();
  std::string file_text() const;

  void hud_add(Player player, const Effect& effect);
  HudLine hud_effect(Player player, const Effect& effect, int row) const;
  void hud_remove(Player player, int effect_id);

  /// The running effects, by id.
  std::map<int, Effect> running_;
  ByName<HudLines> hudinfos_;
};

}  // namespace loam
