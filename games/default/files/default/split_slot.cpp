#include "games/default/files/default/catalogue.h"

namespace loam {
namespace {

constexpr std::string_view storage_key = "split";

/// What is left there belongs to nobody, so the module's storage keeps it. Every change is written down at
/// once, and so goes into the same save as the inventory that it came from or went to.
void keep(Engine& engine, const Inventory& slot) {
  engine.storage.set("default", storage_key, slot.stack("main", 0).to_string());
}

}  // namespace

void create_split_slot(Builtin& builtin) {
  Engine& engine = builtin.engine;
  const auto keep_it = [&engine](const Transfer& change) { keep(engine, change.inventory); };
  const Inventory slot = engine.shared_inventories.create(
      split_inventory, {
                           .allow_put = [](const Transfer& put) { return put.stack.count() / 2; },
                           .on_put = keep_it,
                           .on_take = keep_it,
                           .on_move = keep_it,
                       });
  // Once every module has loaded, so that an item of a later module is known when it comes back.
  builtin.register_on_start([&engine, slot] {
    slot.set_size("main", 1);
    const std::optional<std::string> kept = engine.storage.get("default", storage_key);
    if (kept) slot.set_stack("main", 0, engine.types.stack(*kept));
  });
  builtin.register_on_joinplayer([slot](Player) { slot.set_size("main", 1); });
}

}  // namespace loam
