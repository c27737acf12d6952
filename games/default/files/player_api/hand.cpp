/*
 * Sets what a player can dig and hit with when no tool does it. The creative setting is read once,
 * at registration, and picks one of two sets of capabilities for the rest of the run. They go to
 * two items: the hand node gets the full set, while the item with the empty name gets only the
 * punch interval and the damage.
 */
#include "games/default/files/player_api/hand.h"

namespace loam {
namespace {

constexpr double creative_reach = 10;
constexpr int never_wears = 0;

// Snappy has a time only in its third place, so the bare hand has none for the first two. Wear is
// zero throughout, as a hand cannot be used up.
ToolCapabilities survival_hand() {
  return {
      .full_punch_interval = 0.9,
      .max_drop_level = 0,
      .groupcaps =
          {
              {"crumbly", {5.0, 3.0, 0.7}, never_wears},
              {"cracky", {7.0, 5.0, 4.0}, never_wears},
              {"snappy", {std::nullopt, std::nullopt, 0.4}, never_wears},
              {"choppy", {6.0, 4.0, 3.0}, never_wears},
              {"oddly_breakable_by_hand", {3.5, 2.0, 0.7}, never_wears},
          },
      .damage_groups = {{"fleshy", 1}},
  };
}

// The groups are copied from the survival hand, so a group added there can be dug in creative mode
// too.
ToolCapabilities creative_hand() {
  ToolCapabilities hand{.full_punch_interval = 0.5, .max_drop_level = 3, .damage_groups = {{"fleshy", 5}}};
  // The times are divided by the levels to spare, so nodes of every level take about the same two thirds of a
  // second.
  for (const GroupCapability& ability : survival_hand().groupcaps) {
    // With 192 as the highest level, a node of level 0 takes 128 / 192 = 0.67 seconds and one of
    // level 3 takes 128 / 189 = 0.68.
    hand.groupcaps.push_back({ability.group, {128, 128, 128}, never_wears, 192});
  }
  return hand;
}

}  // namespace

void register_hand(Builtin& builtin) {
  // Comparing with true makes a setting that is absent count as survival.
  const bool is_creative = builtin.engine.settings.flag("creative_mode") == true;
  const ToolCapabilities hand = is_creative ? creative_hand() : survival_hand();

  // The fist has no digging groups, so digging is left to the hand node.
  const ToolCapabilities fist{.full_punch_interval = hand.full_punch_interval,
                              .damage_groups = hand.damage_groups};
  builtin.register_item(":", {.wield_image = "blank.png", .tool_capabilities = fist});

  // The reach is set only in creative mode, to 10; in survival it stays unset. The empty drop
  // means that the node yields nothing.
  builtin.register_node(hand_tool, {
                                       .inventory_image = "blank.png",
                                       .wield_scale = {1, 1, 0.7},
                                       .range = is_creative ? std::optional(creative_reach) : std::nullopt,
                                       .tool_capabilities = hand,
                                       .drawtype = DrawType::mesh,
                                       .tiles = {"character.png"},
                                       .mesh = "hand.b3d",
                                       .predict_placement = false,
                                       .carries_light = true,
                                       .drop = "",
                                   });
}

}  // namespace loam
