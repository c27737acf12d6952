/*
 * Builds the game's modules in a fixed order and finds them again by type. load constructs a
 * module with the built-in layer and references to the modules it needs, appends it to the list
 * and returns it, so a later line can pass it on. Passing references makes the compiler enforce
 * part of the order; the rest comes from what modules register, such as recipes and nodes, and is
 * not checked here.
 */
#include "games/default/game.h"

#include "games/default/files/armorix/armorix.h"
#include "games/default/files/beds/beds.h"
#include "games/default/files/bluestone/bluestone_torch/bluestone_torch.h"
#include "games/default/files/bluestone/lumicors/lumicors.h"
#include "games/default/files/bluestone/lumicors_alias/lumicors_alias.h"
#include "games/default/files/bluestone/lumicors_button/lumicors_button.h"
#include "games/default/files/bluestone/lumicors_delayer/lumicors_delayer.h"
#include "games/default/files/bluestone/lumicors_doors/lumicors_doors.h"
#include "games/default/files/bluestone/lumicors_lightstone/lumicors_lightstone.h"
#include "games/default/files/bluestone/lumicors_materials/lumicors_materials.h"
#include "games/default/files/bluestone/lumicors_mvps/lumicors_mvps.h"
#include "games/default/files/bluestone/lumicors_noteblock/lumicors_noteblock.h"
#include "games/default/files/bluestone/lumicors_pistons/lumicors_pistons.h"
#include "games/default/files/bluestone/lumicors_pressureplates/lumicors_pressureplates.h"
#include "games/default/files/bluestone/lumicors_solarpanel/lumicors_solarpanel.h"
#include "games/default/files/bluestone/lumicors_walllever/lumicors_walllever.h"
#include "games/default/files/bluestone/lumicors_wires/lumicors_wires.h"
#include "games/default/files/boats/boats.h"
#include "games/default/files/bonusbox/bonusbox.h"
#include "games/default/files/bucket/bucket.h"
#include "games/default/files/carts/carts.h"
#include "games/default/files/cleaner/cleaner.h"
#include "games/default/files/colored/colored.h"
#include "games/default/files/creative/creative.h"
#include "games/default/files/default/default.h"
#include "games/default/files/doors/doors.h"
#include "games/default/files/drops/drops.h"
#include "games/default/files/dungeon_loot/dungeon_loot.h"
#include "games/default/files/dye/dye.h"
#include "games/default/files/farming/farming.h"
#include "games/default/files/fire/fire.h"
#include "games/default/files/flowers/flowers.h"
#include "games/default/files/furniture/furniture.h"
#include "games/default/files/hunger/hunger.h"
#include "games/default/files/inventory/inventory.h"
#include "games/default/files/itemframes/itemframes.h"
#include "games/default/files/mobs_animal/mobs_animal.h"
#include "games/default/files/mobs_monster/mobs_monster.h"
#include "games/default/files/mobs_nuvo/mobs.h"
#include "games/default/files/paginor/paginor.h"
#include "games/default/files/player/effectra/effectra.h"
#include "games/default/files/player/elixo/elixo.h"
#include "games/default/files/player_api/player_api.h"
#include "games/default/files/sethome/sethome.h"
#include "games/default/files/signs/signs.h"
#include "games/default/files/sponge/sponge.h"
#include "games/default/files/tenvue/tenvue.h"
#include "games/default/files/throwing/throwing.h"
#include "games/default/files/tnt/tnt.h"
#include "games/default/files/vessels/vessels.h"
#include "games/default/files/villages/villages.h"
#include "games/default/files/wallet/wallet.h"
#include "games/default/files/walls/walls.h"
#include "games/default/files/watch/watch.h"
#include "games/default/files/wool/wool.h"
#include "games/default/files/workbench/workbench.h"
#include "games/default/files/xpanes/xpanes.h"

namespace loam {

void Game::load_modules() {
  // The references stay valid while the list grows, since the list holds shared pointers and the
  // modules themselves do not move.
  auto& paginor = load<Paginor>("paginor");
  auto& creative = load<Creative>("creative", paginor);
  load<Cleaner>("cleaner");
  // The trailing underscore is needed because default is a C++ keyword.
  auto& default_ = load<Default>("default", creative);
  load<Bucket>("bucket", creative);
  load<Fire>("fire", creative, default_);
  load<Throwing>("throwing", creative);
  load<Sponge>("sponge", default_);
  // Kept for the circuit parts and the carts further down, which take it as an argument.
  auto& lumicor = load<Lumicor>("lumicors", creative);
  load<Tnt>("tnt");

  auto& player_api = load<PlayerApi>("player_api");
  // Built on the player API, and passed on in turn to tenvue and the survival inventory.
  auto& armor = load<Armor>("armorix", player_api, creative);
  load<Tenvue>("tenvue", armor);
  load<Sethome>("sethome", creative);
  load<SurvivalInventory>("inventory", armor);
  load<Beds>("beds", creative, player_api);
  load<Drops>("drops");
  load<Watch>("watch");

  load<Dye>("dye");
  load<Wool>("wool");
  load<Colored>("colored");
  auto& farming = load<Farming>("farming", default_, creative);
  auto& flowers = load<Flowers>("flowers", default_, creative);
  load<Bonusbox>("bonusbox", default_);
  load<Vessels>("vessels", default_);
  load<DungeonLoot>("dungeon_loot");
  load<Villages>("villages", default_);
  auto& mobs = load<Mobs>("mobs");
  load<MobsAnimal>("mobs_animal", mobs);
  load<MobsMonster>("mobs_monster", mobs);
  // Takes both mobs and flowers, so it cannot move above either of them.
  load<Hunger>("hunger", mobs, flowers);
  auto& effectra = load<Effectra>("effectra");
  // Needs effectra from the line before, and flowers and farming from earlier in this block.
  load<Elixo>("elixo", effectra, flowers, farming);

  // Kept for CircuitDoors, which is given these doors and not lumicor.
  auto& doors = load<Doors>("doors", default_, creative);
  // Both kinds of wall have the same recipe, and the later one gets it.
  load<Walls>("walls");
  load<Wallet>("wallet");
  // Takes no module as an argument, yet its recipes name glass and steel ingots from "default" and
  // use the dyes, so a missing argument does not mean that a module stands alone.
  load<Xpanes>("xpanes");
  load<KeshFurniture>("furniture", player_api);
  load<Itemframes>("itemframes");
  load<Signs>("signs");

  load<Wires>("lumicors_wires", lumicor);
  load<CircuitMaterials>("lumicors_materials", lumicor);
  load<BluestoneTorch>("bluestone_torch", default_, lumicor);
  load<Buttons>("lumicors_button", lumicor);
  load<WallLever>("lumicors_walllever", lumicor);
  load<PressurePlates>("lumicors_pressureplates", lumicor);
  load<SolarPanel>("lumicors_solarpanel", lumicor);
  load<Delayer>("lumicors_delayer", lumicor);
  load<Lightstone>("lumicors_lightstone", lumicor);
  load<NoteBlock>("lumicors_noteblock", lumicor);
  // Pistons take this module as well as lumicor, so it has to come before them.
  auto& mvps = load<Mvps>("lumicors_mvps", lumicor);
  load<Pistons>("lumicors_pistons", lumicor, mvps);
  load<CircuitDoors>("lumicors_doors", doors);
  load<CircuitAliases>("lumicors_alias");

  load<Boats>("boats", creative, player_api);
  // Takes lumicor as well as the player API, so it depends on both the circuit and the player
  // modules.
  load<Carts>("carts", creative, lumicor, player_api);

  // A new module whose blocks the saw should cut belongs above this line.
  load<Workbench>("workbench");
}

// Compares exact types, so asking for a base class of a loaded module finds nothing. The stored
// pointer began as a pointer to that same type, which is what makes the cast back in module()
// valid. If a type were loaded twice, the first one would be returned.
void* Game::find(std::type_index type) const {
  for (const auto& [module_type, module] : modules_) {
    if (module_type == type) return module.get();
  }
  // module() dereferences the result at once, so a missing module has to end here and not as a
  // null pointer. A module joins the list after its constructor returns, so looking it up from
  // inside that constructor also ends here.
  throw Error(cat("The module ", type.name(), " is not loaded"));
}

}  // namespace loam
