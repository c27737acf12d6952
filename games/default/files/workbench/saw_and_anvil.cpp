/*
 * Runs the saw and the anvil through inventory callbacks. Putting blocks into "craft" fills
 * "forms" with offered pieces, and taking a piece pays for it in blocks, after which the offers
 * are worked out again. A tool or hammer put in starts a node timer, and a firing strikes one blow
 * while both are there and the tool is worn.
 */
#include "games/default/files/workbench/workbench.h"

namespace loam {
namespace {

constexpr double blow_interval = 0.5;
constexpr int repair_per_blow = 500, hammer_wear_per_blow = 700;

bool repairable(std::string_view name) {
  constexpr std::string_view words[] = {"pick", "axe", "shovel", "sword", "hoe", "armor", "shield"};
  return std::any_of(std::begin(words), std::end(words),
                     [name](std::string_view word) { return contains(name, word); });
}

}  // namespace

InventoryRules Workbench::inventory_rules() {
  return {
      .allow_put = [this](const Transfer& put) { return accepts(put) ? put.stack.count() : 0; },
      .allow_move =
          [](const Transfer& move) {
            // A move runs get_output but not after_take, so pieces moved out of "forms" would cost
            // no blocks.
            return move.list == "storage" && move.from_list != "forms" ? move.stack.count() : 0;
          },
      .on_put = [this](const Transfer& put) { after_put(put); },
      .on_take = [this](const Transfer& take) { after_take(take); },
      .on_move = [this](const Transfer& move) { get_output(move.inventory); },
  };
}

bool Workbench::accepts(const Transfer& put) const {
  const std::string& name = put.stack.name();
  if (put.list == "tool") return put.stack.wear() > 0 && repairable(name);
  if (put.list == "craft") return shapes_.is_cuttable(name);
  if (put.list == "hammer") return name == "workbench:hammer";
  return put.list == "storage";
}

void Workbench::after_put(const Transfer& put) {
  if (put.list == "craft") get_output(put.inventory);
  if (put.list == "tool" || put.list == "hammer") map.start_timer(put.pos, blow_interval);
}

void Workbench::after_take(const Transfer& take) {
  const Inventory& inventory = take.inventory;
  if (take.list == "forms") {
    const ItemStack left = inventory.stack("forms", take.slot);
    // The rebuild at the end overwrites this slot, so a different item found in it goes to the
    // player first.
    if (left.name() != take.stack.name()) builtin.give_or_drop(take.player, left);

    // Fewer pieces than a block yields still cost the whole block.
    const int yield = shapes_.defs.at(take.slot).yield;
    ItemStack blocks = inventory.stack("craft", 0);
    // With a yield of 8, taking 9 pieces costs (9 + 7) / 8 = 2 blocks.
    blocks.take((take.stack.count() + yield - 1) / yield);
    inventory.set_stack("craft", 0, blocks);
  }
  get_output(inventory);
}

void Workbench::get_output(const Inventory& inventory) const {
  const ItemStack blocks = inventory.stack("craft", 0);
  std::vector<ItemStack> offers;
  if (shapes_.is_cuttable(blocks.name())) {
    for (const CutShape& shape : shapes_.defs) {
      // Twenty blocks at a yield of 8 make 160 pieces, which a stack limit of 99 cuts to 99.
      // Offers keep the order of the shapes, because after_take looks up the yield by slot number.
      const int count = std::min(shape.yield * blocks.count(), blocks.stack_max());
      offers.push_back(types.stack(CutShapes::name_of(shape.name, blocks.name()), count));
    }
  }
  inventory.set_list("forms", std::move(offers));
}

// The result tells the timer whether to run again. A tool with a wear of 1000 takes two blows,
// which add 1400 to the hammer, and the third firing finds no wear and returns false.
bool Workbench::repair(NodePos pos) {
  const Inventory inventory = map.inventory(pos);
  ItemStack tool = inventory.stack("tool", 0), hammer = inventory.stack("hammer", 0);
  if (hammer.empty() || tool.wear() == 0) return false;

  tool.add_wear(-repair_per_blow);
  hammer.add_wear(hammer_wear_per_blow);
  inventory.set_stack("tool", 0, tool);
  inventory.set_stack("hammer", 0, hammer);
  return true;
}

}  // namespace loam
