/*
 * Registers effect types from two tables and one entry of its own. A factor effect sets a movement
 * factor at its start and puts it back to 1 at its end. A restoring effect has an interval, so its
 * action repeats, and it leaves nothing to undo. The group in each row decides which effects
 * replace each other.
 */
#include "games/default/files/player/elixo/elixo.h"

namespace loam {
namespace {

/// Holds one movement factor at a value. A neutralizer has none, and works only by ending the others of its
/// group.
struct FactorEffect {
  const char *name, *description, *group;
  double MovementFactors::*factor = nullptr;
  double value = 1;
};

constexpr FactorEffect factor_effects[] = {
    {"speedplus", "High speed", "speed", &MovementFactors::speed, 2},
    {"speedminus", "Low speed", "speed", &MovementFactors::speed, 0.5},
    {"speedreset", "Speed neutralizer", "speed"},
    {"jumpplus", "High jump", "jump", &MovementFactors::jump, 2},
    {"jumpminus", "Low jump", "jump", &MovementFactors::jump, 0.5},
    {"jumpreset", "Jump height neutralizer", "jump"},
    {"grav0", "No gravity", "gravity", &MovementFactors::gravity, 0},
    {"gravreset", "Gravity neutralizer", "gravity"},
};

/// Gives hit points and breath at every repetition.
struct RestoringEffect {
  const char *name, *description, *group;
  int hp, breath;
  double interval;
};

// The numbers are hit points, breath and seconds between repetitions. "regen" gives 1 point every
// 2 seconds and "regen2" 2 points every second, four times as much in the same time.
constexpr RestoringEffect restoring_effects[] = {
    {"regen", "Regeneration", "health", 1, 0, 2},
    {"regen2", "Strong regeneration", "health", 2, 0, 1},
    {"breath", "Perfect breath", "breath", 0, 2, 1},
};

Value set_factor(Player player, const FactorEffect& effect, double value) {
  if (effect.factor) {
    // The factors are set together, so the current ones are read first; otherwise a speed effect
    // would wipe out a running jump effect.
    MovementFactors factors = player.movement_factors();
    factors.*effect.factor = value;
    player.set_movement_factors(factors);
  }
  return {};
}

Value restore(Player player, const RestoringEffect& effect) {
  // A zero in the table leaves that value of the player untouched.
  if (effect.hp > 0) player.set_hp(player.hp() + effect.hp);
  if (effect.breath > 0) player.set_breath(player.breath() + effect.breath);
  return {};
}

}  // namespace

void Elixo::register_effect_types() {
  const auto add = [this](std::string_view name, EffectType type) {
    // The name goes into both the icon and the type id: "speedplus" gives elixo_speedplus.png and
    // elixospeedplus.
    type.icon = cat("elixo_", name, ".png");
    effectra_.register_effect_type(cat("elixo", name), std::move(type));
  };

  for (const FactorEffect& effect : factor_effects) {
    // The end writes 1, not the value found at the start. That works because effects on the same
    // factor share a group, so no two of them run on a player at once.
    add(effect.name,
        {
            .description = effect.description,
            .groups = {effect.group},
            .apply = [effect](Player player) { return set_factor(player, effect, effect.value); },
            .cancel = [effect](const Effect&, Player player) { set_factor(player, effect, 1); },
        });
  }
  for (const RestoringEffect& effect : restoring_effects) {
    add(effect.name, {
                         .description = effect.description,
                         .groups = {effect.group},
                         .apply = [effect](Player player) { return restore(player, effect); },
                         .repeat_interval = effect.interval,
                     });
  }
  add("mole",
      {
          .description = "Mole mode",
          .groups = {"autodig"},
          .apply =
              [this](Player player) {
                moles.enable_mole_mode(player.name());
                // An empty value counts as success; only `false` would make the effect fail.
                return Value();
              },
          .cancel = [this](const Effect& effect, Player) { moles.disable_mole_mode(effect.playername); },
      });
}

}  // namespace loam
