/*
 * Puts together the layer that modules register with, and ties its timed work to the global step.
 * The constructor hooks in two runners, one for the player steps and one for the delayed calls,
 * which the register_playerstep overloads and after() fill. The protection checks at the end
 * answer by the player's name.
 */
#include "builtin/game/builtin.h"

#include <algorithm>

#include "builtin/game/commands/commands.h"
#include "builtin/game/dropped_item.h"
#include "builtin/game/stat_bars.h"

namespace loam {
namespace {

constexpr double default_players_per_step = 20;

int read_players_per_step(const Settings& settings) {
  const double wanted = settings.number("players_per_globalstep").value_or(default_players_per_step);
  // Clamped while still a double, because converting a number beyond the range of int is
  // undefined.
  return static_cast<int>(std::clamp(wanted, 0.0, 1e6));
}

}  // namespace

// Hooks run in the order of their registration, so the order here is behaviour.
Builtin::Builtin(Engine& engine)
    : Registry(engine),
      Callbacks(static_cast<const Registry&>(*this)),
      players_per_step(read_players_per_step(engine.settings)),
      player_steps_(engine.objects, engine.log, players_per_step),
      deferred_calls_(engine.log) {
  set_up_placing();
  set_up_digging();
  set_up_dropping();
  set_up_eating();
  register_builtin_types();
  register_globalstep([this](double dtime) { player_steps_.run(dtime); });
  register_globalstep([this](double dtime) { deferred_calls_.advance(dtime); });
  DroppedItem::register_type(*this);
  set_up_throwing();
  register_server_commands(*this);
  set_up_falling();
  register_stat_bars(*this);
}

void Builtin::after(double seconds, std::function<void()> call) {
  // The running module is noted now, when the call is handed in, not when it comes due.
  deferred_calls_.add(seconds, engine.log.running_module(), std::move(call));
}

void Builtin::register_playerstep(PlayerStep step, bool force) {
  player_steps_.add(std::move(step), force, loading_module());
}

void Builtin::register_playerstep(std::function<void(double, Player)> step, bool force) {
  // An empty function is passed on as an empty PlayerStep; wrapped in the lambda below it would
  // look like a valid step and throw only once it ran.
  if (!step) return register_playerstep(PlayerStep{}, force);
  const auto for_each = [step = std::move(step)](double dtime, std::span<const Player> batch) {
    for (const Player& player : batch) step(dtime, player);
  };
  register_playerstep(for_each, force);
}

double Builtin::gravity() const { return engine.objects.gravity(); }

bool Builtin::is_protected_from(NodePos pos, Player player) const {
  return engine.protection.is_protected(pos, player.name()) &&
         !engine.accounts.has_privilege(player.name(), "protection_bypass");
}

bool Builtin::refuse_if_protected(NodePos pos, Player player, std::string_view deed) {
  // An allowed deed leaves no trace; a refused one is recorded as a violation even without a
  // player, though only a player's attempt is logged.
  if (!is_protected_from(pos, player)) return false;
  if (player) engine.log.action(player.name(), " tried to ", deed, " at protected position ", pos);
  engine.protection.record_violation(pos, player.name());
  return true;
}

}  // namespace loam
