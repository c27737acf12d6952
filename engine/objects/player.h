#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/fields.h"
#include "engine/items/inventory.h"
#include "engine/items/tool.h"
#include "engine/objects/hud.h"
#include "engine/objects/object_ref.h"

namespace loam {

inline constexpr int player_max_hp = 20;
inline constexpr int player_max_breath = 11;

struct Controls {
  bool up = false, down = false, left = false, right = false, jump = false, sneak = false;
  /// The mouse buttons.
  bool dig = false, place = false;

  bool walking() const { return up || down || left || right; }
};

struct MovementFactors {
  double speed = 1, jump = 1, gravity = 1;
  bool operator==(const MovementFactors&) const = default;
};

struct EyeOffset {
  Vec3 first_person, third_person;
  bool operator==(const EyeOffset&) const = default;
};

/// What a player's own client plays without being told.
struct LocalAnimations {
  FrameRange stand, walk, dig, walk_and_dig;
  double speed = 30;
};

/// A handle on a connected player. It is false once the player has left, and stays so after a new join.
/// A player's position is that of the feet. A new player has the lists "main" (32), "craft" (9),
/// "craftpreview" (1) and "hand" (1).
class Player : public ObjectRef {
 public:
  Player() = default;

  /// Empty for a handle on nobody.
  const std::string& name() const;

  Inventory inventory() const;
  /// Grows whenever the inventory may have changed; while it stays, the inventory is as it was.
  std::uint64_t inventory_changes() const;
  /// The slot of "main" that is in the hand.
  int wield_index() const;
  void set_wield_index(int slot) const;
  ItemStack wielded_item() const;
  void set_wielded_item(ItemStack stack) const;
  /// The wielded item's, or else `hand_capabilities`.
  const ToolCapabilities& tool_capabilities() const;
  /// Those of the item in the list "hand", or else of the type with the empty name.
  const ToolCapabilities& hand_capabilities() const;
  /// The wielded item's range, or else the hand's, or else 4.
  double reach() const;

  Controls controls() const;
  void set_controls(const Controls& controls) const;
  /// Radians. The horizontal look is the player's yaw; the vertical one is positive downward.
  double look_horizontal() const { return yaw(); }
  void set_look_horizontal(double radians) const { set_yaw(radians); }
  double look_vertical() const;
  void set_look_vertical(double radians) const;
  Vec3 look_dir() const;
  Vec3 eye_pos() const;

  int breath() const;
  void set_breath(int breath) const;
  MovementFactors movement_factors() const;
  void set_movement_factors(const MovementFactors& factors) const;
  EyeOffset eye_offset() const;
  void set_eye_offset(const EyeOffset& offset) const;
  LocalAnimations local_animations() const;
  void set_local_animations(const LocalAnimations& animations) const;

  /// Saved with the player.
  const Fields& attributes() const;
  std::optional<std::string> attribute(std::string_view name) const;
  void set_attribute(std::string_view name, std::string_view text) const;

  const std::string& inventory_form() const;
  void set_inventory_form(std::string layout) const;

  HudId hud_add(HudElement element) const;
  void hud_change(HudId id, const HudChange& change) const;
  void hud_remove(HudId id) const;
  /// In the order in which they were added.
  std::vector<std::pair<HudId, HudElement>> hud_elements() const;
  HudFlags hud_flags() const;
  void set_hud_flags(const HudFlags& flags) const;
  Hotbar hotbar() const;
  void set_hotbar(Hotbar hotbar) const;

 private:
  friend class ObjectRef;
  explicit Player(ObjectRef object) : ObjectRef(object) {}
};

}  // namespace loam
