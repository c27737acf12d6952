#include "games/default/game.h"

#include "games/default/files/bluestone/lumicors/lumicors.h"
#include "games/default/files/creative/creative.h"
#include "games/default/files/default/default.h"
#include "games/default/files/dye/dye.h"

namespace loam {

void Game::load_modules() {
  auto& creative = load<Creative>("creative");
  [[maybe_unused]] auto& default_ = load<Default>("default", creative);
  [[maybe_unused]] auto& lumicor = load<Lumicor>("lumicors");
  load<Dye>("dye");
}

void* Game::find(std::type_index type) const {
  for (const auto& [module_type, module] : modules_) {
    if (module_type == type) return module.get();
  }
  throw Error(cat("The module ", type.name(), " is not loaded"));
}

}  // namespace loam
