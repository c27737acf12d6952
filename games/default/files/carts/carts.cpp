/*
 * Registers the rails, the cart's entity and its item, adds aliases that lead other rail and cart
 * names to them, and then handles placing a cart and seating its rider. The constructor does all
 * the registering. Afterwards control comes in through callbacks: the item's `on_place` runs
 * `place_cart`, which asks the inherited `Track` where a rail lies, and `manage_attachment` passes
 * seating on to `PlayerApi`, whose attached flags it reads first.
 */
#include "games/default/files/carts/carts.h"

#include "games/default/files/carts/cart.h"
#include "games/default/files/default/sounds.h"

namespace loam {
namespace {

constexpr std::pair<std::string_view, std::string_view> aliases[] = {
    {"railcart:cart", "carts:cart"},
    {"railcart:cart_entity", "carts:cart"},
    {"default:rail", "carts:rail"},
    {"boost_cart:rail", "carts:rail"},
    {"railtrack:powerrail", "carts:powerrail"},
    {"railtrack:superrail", "carts:powerrail"},
    {"railtrack:brakerail", "carts:brakerail"},
    {"railtrack:switchrail", "carts:startstoprail"},
    {"boost_cart:startstoprail", "carts:startstoprail"},
    {"boost_cart:detectorrail", "carts:detectorrail"},
    {"railtrack:fixer", "default:stick"},
    {"railtrack:inspector", "default:stick"},
};

}  // namespace

// `Services` must stay ahead of `Track` among the bases, because `Track` is built from the `types`
// and `map` that `Services` provides.
Carts::Carts(Builtin& builtin, Creative& creative, Lumicor& lumicor, PlayerApi& player_api)
    : Services(builtin), Track(types, map), creative_(creative), lumicor_(lumicor), player_api_(player_api) {
  register_rails();
  register_detector_rail();
  register_cart();
  for (const auto& [old_name, name] : aliases) builtin.register_alias(old_name, name);
}

void Carts::register_cart() {
  builtin.register_entity<Cart>(
      cart_name, {.visual = Visual::mesh, .mesh = "carts_cart.b3d", .textures = {"carts_cart.png"}}, builtin,
      *this, creative_, player_api_);
  builtin.register_craftitem(cart_name, {
                                            .description = "Cart (Sneak+Click to pick up)",
                                            .inventory_image = "carts_cart_inv.png",
                                            .stack_max = 1,
                                            .sounds = node_sound_metal_defaults(),
                                            .on_place = [this](const Use& use) { return place_cart(use); },
                                        });
  const std::string steel = "default:steel_ingot";
  recipes.add_shaped({cart_name, {{steel, "", steel}, {steel, steel, steel}}});
}

NewWielded Carts::place_cart(Use use) {
  if (!use.pointed.is_node()) return std::nullopt;
  // A click on a rail puts the cart on that rail. A click on any other node tries the place in
  // front of the clicked face, which may hold a rail.
  const NodePos pos = is_rail(use.pointed.under) ? use.pointed.under : use.pointed.above;
  if (!is_rail(pos) || !objects.add_entity(pos.centre(), cart_name)) return std::nullopt;
  effects.play_sound("default_place_node_metal", {.pos = use.pointed.above.centre(), .gain = 0.5});
  // The item is taken only after the entity exists, so a failed placement costs nothing.
  if (!creative_.is_free_for(use.user.name())) use.stack.take();
  return use.stack;
}

void Carts::manage_attachment(Player player, ObjectRef seat) {
  if (!player) return;
  // A player who has no flag yet is always handled.
  const auto flag = player_api_.player_attached.find(player.name());
  // Only whether there is a seat is compared, not which one: a player flagged as attached who is
  // offered a second cart keeps the first.
  if (flag != player_api_.player_attached.end() && flag->second == static_cast<bool>(seat)) return;
  if (!seat) return player_api_.unseat(player);
  player_api_.seat(
      player,
      {.vehicle = seat, .attachment = rider_attachment(player, seat, 0), .eye_offset = rider_eye_offset(0)});
}

}  // namespace loam
