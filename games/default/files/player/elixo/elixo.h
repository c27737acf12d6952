// Twelve potions and the timed effects behind them: speed, jump, gravity, healing, air, and digging like a
// mole.
#pragma once

#include "builtin/game/services.h"
#include "games/default/files/player/effectra/effectra.h"
#include "games/default/files/player/elixo/mole.h"

namespace loam {

class Farming;
class Flowers;

struct PotionDef {
  std::string basename;
  std::string contentstring;
  /// Empty for a potion that does nothing.
  std::string effect_type;
  /// Seconds, or repetitions.
  double duration = 0;
  std::string longdesc;
};

/// Texts for a help screen, in an item's `extensions`.
struct ItemHelp {
  std::string doc_items_longdesc, doc_items_usagehelp;
};

class Elixo : Services {
 public:
  Elixo(Builtin& builtin, Effectra& effectra, const Flowers&, const Farming&);

  void register_potion(const PotionDef& potion);
  /// Gives the stack that is then in the hand.
  ItemStack return_empty_bottle(Player user, ItemStack stack);

  Moles moles{builtin};

 private:
  void register_effect_types();
  void register_recipes();
  ItemStack drink(const PotionDef& potion, Use use);

  Effectra& effectra_;
};

}  // namespace loam
