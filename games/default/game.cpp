#include "games/default/game.h"

#include "games/default/files/bluestone/lumicors/lumicors.h"
#include "games/default/files/creative/creative.h"
#include "games/default/files/default/default.h"
#include "games/default/files/dye/dye.h"
#include "games/default/files/mobs_animal/mobs_animal.h"
#include "games/default/files/mobs_monster/mobs_monster.h"
#include "games/default/files/mobs_nuvo/mobs.h"

namespace loam {

void Game::load_modules() {
  auto& creative = load<Creative>("creative");
  [[maybe_unused]] auto& default_ = load<Default>("default", creative);
  [[maybe_unused]] auto& lumicor = load<Lumicor>("lumicors");
  load<Dye>("dye");
  auto& mobs = load<Mobs>("mobs");
  load<MobsAnimal>("mobs_animal", mobs);
  load<MobsMonster>("mobs_monster", mobs);
}

void* Game::find(std::type_index type) const {
  for (const auto& [module_type, module] : modules_) {
    if (module_type == type) return module.get();
  }
  throw Error(cat("The module ", type.name(), " is not loaded"));
}

}  // namespace loam
