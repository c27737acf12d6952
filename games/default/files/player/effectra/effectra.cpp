/*
 * Takes timed effects from their start to their end. Applying one ends the others of its groups,
 * runs the type's action unless that repeats, and sets a timer that later cancels the effect or
 * repeats its action. Timers hold only an id, so one that fires after its effect has ended finds
 * nothing and does no harm. Time, group, death and leaving all end an effect through
 * cancel_effect(). What a leaving player still had waits in `inactive_effects` and is applied
 * afresh at the next join.
 */
#include "games/default/files/player/effectra/effectra.h"

namespace loam {

Effect Effect::as_of(std::int64_t now) const {
  Effect later = *this;
  // For a repeating effect `time_left` counts repetitions, so passing time shortens only the
  // current interval: 2 seconds begun at 100 leave 1 at 101.
  if (repeat_interval_time_left) {
    *later.repeat_interval_time_left -= static_cast<double>(now - repeat_interval_start_time);
  } else {
    later.time_left -= static_cast<double>(now - start_time);
  }
  return later;
}

Effectra::Effectra(Builtin& builtin) : Services(builtin) {
  builtin.register_on_dieplayer([this](Player player) { end_at_death(player); });
  builtin.register_on_leaveplayer([this](Player player) { suspend(player); });
  builtin.register_on_joinplayer([this](Player player) { resume(player); });
  builtin.register_playerstep([this](double, Player player) { hud_update(player); });

  // Otherwise the waiting effects live in memory only and end with the server.
  if (!engine.is_singleplayer()) return;
  load_from_file();
  builtin.register_on_shutdown([this] {
    log.action("[effectra] Server shuts down. Rescuing data into effectra");
    save_to_file();
  });
}

void Effectra::register_effect_type(std::string_view type_id, EffectType type) {
  effect_types[std::string(type_id)] = std::move(type);
}

std::optional<int> Effectra::apply_effect_type(std::string_view type_id, double duration, Player player,
                                               std::optional<double> repeat_time_left) {
  if (!player) {
    log.error("[effectra] Attempted to apply effect type ", type_id, " to a non-player!");
    return std::nullopt;
  }
  const EffectType* type = find_in(effect_types, type_id);
  if (!type) {
    log.warning("[effectra] Dropping an effect of the unknown type ", type_id, " on player ", player.name());
    return std::nullopt;
  }
  // This must come before the new action. Going from double to half speed, the old effect's cancel
  // puts the factor back to 1 and then the new one sets 0.5; the other way round, the new value
  // would be lost.
  for (const std::string& group : type->groups) cancel_effect_group(group, player.name());

  const std::int64_t now = engine.clock.wall_time();
  Effect effect{player.name(), 0, std::string(type_id), now, now, duration};
  // A repeating action does not run now but after the first interval, which for a resumed effect
  // is just the rest of the old one.
  if (type->repeat_interval) {
    effect.repeat_interval_time_left = repeat_time_left.value_or(*type->repeat_interval);
  } else if (type->apply) {
    effect.metadata = type->apply(player);
  }
  // A refused effect leaves here before it has an id, a line on the screen or a timer. The others
  // of its groups have ended all the same.
  if (effect.metadata == Value(false)) {
    log.action("[effectra] Attempt to apply effect type ", type_id, " to player ", player.name(), " failed!");
    return std::nullopt;
  }

  const int id = effect.effect_id = ++last_effect_id;
  hud_add(player, effect);
  if (effect.repeat_interval_time_left) {
    builtin.after(*effect.repeat_interval_time_left, [this, id] { repeater(id); });
  } else {
    builtin.after(duration, [this, id] { cancel_effect(id); });
  }
  running_.emplace(id, std::move(effect));
  return id;
}

void Effectra::repeater(int effect_id) {
  Effect* effect = find_in(running_, effect_id);
  if (!effect) return;
  const EffectType& type = type_of(*effect);
  if (type.apply) type.apply(objects.player(effect->playername));

  // The action may have ended the effect, by killing its player.
  effect = find_in(running_, effect_id);
  // The count drops after the action, so a duration of 3 runs it three times: 3 becomes 2, then 1,
  // then 0, which ends the effect.
  if (!effect || --effect->time_left <= 0) return cancel_effect(effect_id);
  // Back to the full interval, since the first one of a resumed effect may have been shorter.
  effect->repeat_interval_time_left = type.repeat_interval;
  effect->repeat_interval_start_time = engine.clock.wall_time();
  builtin.after(*type.repeat_interval, [this, effect_id] { repeater(effect_id); });
}

void Effectra::cancel_effect(int effect_id) {
  // Taking the effect out first makes a second call for the same id return at once, even one from
  // within `cancel`. The extracted entry keeps the effect alive until that callback is done.
  const auto entry = running_.extract(effect_id);
  if (!entry) return;

  const Effect& effect = entry.mapped();
  const Player player = objects.player(effect.playername);
  hud_remove(player, effect_id);
  if (const auto& cancel = type_of(effect).cancel) cancel(effect, player);
}

void Effectra::cancel_effect_group(std::string_view group, std::string_view player_name) {
  // The loop runs over copies, because cancel_effect() erases from `running_`.
  for (const Effect& effect : get_player_effects(player_name)) {
    const std::vector<std::string>& groups = type_of(effect).groups;
    if (std::find(groups.begin(), groups.end(), group) != groups.end()) cancel_effect(effect.effect_id);
  }
}

std::vector<Effect> Effectra::get_player_effects(std::string_view player_name) const {
  std::vector<Effect> found;
  for (const auto& [id, effect] : running_) {
    if (effect.playername == player_name) found.push_back(effect);
  }
  return found;
}

void Effectra::end_at_death(Player player) {
  for (const Effect& effect : get_player_effects(player.name())) {
    if (type_of(effect).cancel_on_death) cancel_effect(effect.effect_id);
  }
}

void Effectra::suspend(Player player) {
  hud_clear(player);
  for (const Effect& effect : get_player_effects(player.name())) {
    // The remaining time is noted before the effect is cancelled, which undoes its action on the
    // player and drops it from `running_`.
    inactive_effects[player.name()].push_back(effect.as_of(engine.clock.wall_time()));
    cancel_effect(effect.effect_id);
  }
}

void Effectra::resume(Player player) {
  const auto waiting = inactive_effects.extract(player.name());
  if (!waiting) return;
  for (const Effect& effect : waiting.mapped()) {
    // `time_left` fits as the duration in both meanings, seconds or repetitions. With 5
    // repetitions left and 1 second to the next, the action runs after 1 second and then at the
    // full interval.
    apply_effect_type(effect.effect_type_id, effect.time_left, player, effect.repeat_interval_time_left);
  }
}

}  // namespace loam
