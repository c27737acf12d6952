/*
 * Implements the player handle: each call looks the player's state up anew through `Object::of`,
 * so a handle holds no player data of its own. Getters go through `read`, which falls back on a
 * shared blank state when there is no player, while most setters then do nothing. Tool and reach
 * queries ask the wielded item first and the hand after it. Changes of breath and of the HUD flags
 * are also announced to the scene's listener, once the new value is stored.
 */
#include "engine/objects/player.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/objects/scene.h"

namespace loam {
namespace {

constexpr double default_reach = 4;

// Null for a handle on nothing and also for an object that is not a player.
PlayerState* state_of(const Player& player) {
  const Object* object = Object::of(player);
  return object ? object->player.get() : nullptr;
}

// The fallback is static because getters such as `name` return references into it. Its breath is
// set to 0, so nobody has no air rather than a full supply.
const PlayerState& read(const Player& player) {
  if (const PlayerState* state = state_of(player)) return *state;
  static const PlayerState nobody{.breath = 0};
  return nobody;
}

const ItemDef* type_in_slot(const Player& player, std::string_view list, int slot) {
  const auto slots = read(player).lists.slots(list);
  return slot < std::ssize(slots) && !slots[slot].empty() ? &slots[slot].def() : nullptr;
}

/// What the item in the list "hand" says, or else the type with the empty name. Null when neither does.
template <typename T>
const T* of_hand(const Player& player, std::optional<T> ItemDef::*field) {
  // Each field is looked up by itself: a hand item that sets a range but no tool capabilities
  // supplies its range, while the capabilities come from the type with the empty name.
  const Object* object = Object::of(player);
  if (!object) return nullptr;
  for (const ItemDef* def : {type_in_slot(player, "hand", 0), object->scene->types.find("")}) {
    if (def && def->*field) return &*(def->*field);
  }
  return nullptr;
}

// Dereferences the object unchecked, so callers must have found the player's state first.
void announce(const Player& player, PlayerEvent event) {
  assert(player && "only a player who is there has news");
  Object::of(player)->scene->listener->on_player_event(player, event);
}

}  // namespace

const std::string& Player::name() const { return read(*this).name; }

Inventory Player::inventory() const {
  const Object* object = Object::of(*this);
  if (!object) return {};
  return {object->scene->types, *object->scene, static_cast<std::uint64_t>(id())};
}

std::uint64_t Player::inventory_changes() const { return read(*this).lists_changes; }

int Player::wield_index() const { return read(*this).wield_index; }

void Player::set_wield_index(int slot) const {
  // A slot outside "main" is ignored and the old index stays; with 32 slots, 31 is the last one
  // accepted.
  if (slot >= 0 && slot < inventory().size("main")) state_of(*this)->wield_index = slot;
}

ItemStack Player::wielded_item() const { return inventory().stack("main", wield_index()); }

void Player::set_wielded_item(ItemStack stack) const {
  inventory().set_stack("main", wield_index(), std::move(stack));
}

// The capabilities come whole from one source; those of the item and the hand are not merged.
const ToolCapabilities& Player::tool_capabilities() const {
  const ItemDef* wielded = type_in_slot(*this, "main", wield_index());
  return wielded && wielded->tool_capabilities ? *wielded->tool_capabilities : hand_capabilities();
}

const ToolCapabilities& Player::hand_capabilities() const {
  // Static, since the caller gets a reference that has to outlive this call.
  static const ToolCapabilities none;
  const ToolCapabilities* hand = of_hand(*this, &ItemDef::tool_capabilities);
  return hand ? *hand : none;
}

double Player::reach() const {
  const ItemDef* wielded = type_in_slot(*this, "main", wield_index());
  // Tests whether a range is set, not its value, so an item with range 0 reaches 0 and does not
  // fall back on the hand.
  if (wielded && wielded->range) return *wielded->range;
  const double* range = of_hand(*this, &ItemDef::range);
  return range ? *range : default_reach;
}

Controls Player::controls() const { return read(*this).controls; }

void Player::set_controls(const Controls& controls) const {
  if (PlayerState* state = state_of(*this)) state->controls = controls;
}

double Player::look_vertical() const { return read(*this).look_vertical; }

void Player::set_look_vertical(double radians) const {
  PlayerState* state = state_of(*this);
  // Infinity and NaN leave the look unchanged, as a NaN would pass through the clamp. A finite 2
  // becomes pi / 2, straight down.
  if (state && std::isfinite(radians)) state->look_vertical = std::clamp(radians, -pi / 2, pi / 2);
}

Vec3 Player::look_dir() const {
  const double pitch = look_vertical();
  // The level part shrinks by the cosine as the pitch grows, and the sine is negated because
  // positive pitch looks down: at pi / 6 the level part is about 0.87 and the height -0.5.
  return (yaw_to_dir(yaw()) * std::cos(pitch)).raised(-std::sin(pitch));
}

Vec3 Player::eye_pos() const { return pos().raised(properties().eye_height); }

int Player::breath() const { return read(*this).breath; }

void Player::set_breath(int breath) const {
  PlayerState* state = state_of(*this);
  // Clamped before the comparison, so setting 15 on a player who already has 11 changes nothing
  // and announces nothing.
  breath = std::clamp(breath, 0, player_max_breath);
  if (state && std::exchange(state->breath, breath) != breath) announce(*this, PlayerEvent::breath_changed);
}

MovementFactors Player::movement_factors() const { return read(*this).movement_factors; }

void Player::set_movement_factors(const MovementFactors& factors) const {
  PlayerState* state = state_of(*this);
  // The three factors are packed into a vector only to test them together; one that is not finite
  // rejects the whole set.
  if (state && Vec3{factors.speed, factors.jump, factors.gravity}.is_finite())
    state->movement_factors = factors;
}

EyeOffset Player::eye_offset() const { return read(*this).eye_offset; }

void Player::set_eye_offset(const EyeOffset& offset) const {
  if (PlayerState* state = state_of(*this)) state->eye_offset = offset;
}

LocalAnimations Player::local_animations() const { return read(*this).local_animations; }

void Player::set_local_animations(const LocalAnimations& animations) const {
  if (PlayerState* state = state_of(*this)) state->local_animations = animations;
}

const Fields& Player::attributes() const { return read(*this).attributes; }

std::optional<std::string> Player::attribute(std::string_view name) const {
  // Asks for presence first, so that a missing name comes back as nullopt and not as text.
  if (!attributes().has(name)) return std::nullopt;
  return attributes().get(name);
}

void Player::set_attribute(std::string_view name, std::string_view text) const {
  if (PlayerState* state = state_of(*this)) state->attributes.set(name, text);
}

const std::string& Player::inventory_form() const { return read(*this).inventory_form; }

void Player::set_inventory_form(std::string layout) const {
  if (PlayerState* state = state_of(*this)) state->inventory_form = std::move(layout);
}

HudId Player::hud_add(HudElement element) const {
  PlayerState* state = state_of(*this);
  if (!state) return {};
  // The counter is not lowered by `hud_remove`, so an id is not given out twice: after adding,
  // removing and adding again, the second element has id 2.
  const HudId id{++state->hud_elements_added};
  state->hud.emplace_back(id, std::move(element));
  return id;
}

void Player::hud_change(HudId id, const HudChange& change) const {
  PlayerState* state = state_of(*this);
  if (!state) return;
  for (auto& [element_id, element] : state->hud) {
    if (element_id != id) continue;
    // Only the parts present in the change are overwritten; an id that matches no element leaves
    // the HUD as it was.
    if (change.number) element.number = *change.number;
    if (change.text) element.text = *change.text;
  }
}

void Player::hud_remove(HudId id) const {
  if (PlayerState* state = state_of(*this)) {
    std::erase_if(state->hud, [id](const auto& entry) { return entry.first == id; });
  }
}

// Returns a copy, so a caller may add or remove elements while walking the list.
std::vector<std::pair<HudId, HudElement>> Player::hud_elements() const { return read(*this).hud; }
HudFlags Player::hud_flags() const { return read(*this).hud_flags; }

void Player::set_hud_flags(const HudFlags& flags) const {
  PlayerState* state = state_of(*this);
  // The exchange stores the new flags and yields the old ones, so setting equal flags raises no
  // event and a listener already reads the new ones.
  if (state && std::exchange(state->hud_flags, flags) != flags) announce(*this, PlayerEvent::hud_changed);
}

Hotbar Player::hotbar() const { return read(*this).hotbar; }

void Player::set_hotbar(Hotbar hotbar) const {
  if (PlayerState* state = state_of(*this)) state->hotbar = std::move(hotbar);
}

}  // namespace loam
