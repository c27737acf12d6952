/*
 * Registers the single chest and the two halves of a large one, and turns one kind into the other
 * as chests come and go. Placing a chest looks for a single neighbour to pair with, and then both
 * nodes become halves whose forms show the slots of both. Destroying a half makes its partner
 * single again. No link between halves is stored: each finds the other from its own param2, so the
 * two must share one facing.
 */
#include "games/default/files/default/chests.h"

namespace loam {
namespace {

// Three rows of nine, to match the 9 by 3 lists in the forms.
constexpr int chest_slots = 27;
constexpr std::string_view single_chest = "default:chest";
constexpr std::string_view single_chest_infotext = "Chest";

/// From the right half to the left one, for the facings 0 to 3.
constexpr std::array<NodePos, 4> towards_left_half = {{{-1, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, -1}}};

std::vector<Tile> chest_tiles(const Tile& lid, const Tile& back, const Tile& front) {
  return {lid, lid, "default_chest_side.png", "default_chest_side.png", back, front};
}

std::string single_chest_form() {
  return framed_form({"formspec_chest.png"})
      .list(SlotOwner::this_node(), "main", {0, 0.5, 9, 3})
      .player_inventory(4.5)
      .layout();
}

std::string large_chest_form(const SlotOwner& left, const SlotOwner& right) {
  return framed_form({"formspec_chest_large.png"}, 11.5)
      .list(left, "main", {0, 0.5, 9, 3})
      .list(right, "main", {0, 3.5, 9, 3})
      .player_inventory(7.25)
      .layout();
}

}  // namespace

Chests::Chests(Builtin& builtin, const Default& default_) : Services(builtin) {
  NodeDef single = chest_def(default_);
  single.description = "Chest";
  single.tiles = chest_tiles("default_chest_top.png", "default_chest_side.png", "default_chest_front.png");
  single.on_construct = [this](NodePos pos) { construct(pos); };
  builtin.register_node(single_chest, std::move(single));

  for (const Half half : {Half::left, Half::right}) register_half(half, chest_def(default_));
}

NodeDef Chests::chest_def(const Default& default_) {
  return {
      .groups = {{"choppy", 2}, {"oddly_breakable_by_hand", 2}},
      .paramtype2 = ParamType2::facedir,
      .sounds = node_sound_wood_defaults(),
      // Only digging spills: a blast takes the contents with it.
      .after_dig_node = [this](const Dig& dug) { spill(dug); },
      .inventory = default_.logged_inventory(
          {.move = "moves stuff in chest", .put = "moves stuff to chest", .take = "takes stuff from chest"}),
  };
}

void Chests::register_half(Half half, NodeDef def) {
  const auto picture = [](std::string_view face, bool mirrored) {
    return cat("default_chest_", face, "_big.png", mirrored ? "^[transformFX" : "");
  };
  const bool right = half == Half::right;
  def.groups.set("not_in_creative_inventory", 1);
  // The right half mirrors the pictures of the left one, except at the back: seen from behind, the
  // halves change sides, so there it is the left half that gets the mirrored picture.
  def.tiles = chest_tiles(picture("top", right), picture("side", !right), picture("front", right));
  def.drop = std::string(single_chest);
  def.on_destruct = [this, half](NodePos pos) { release_partner(half, pos); };
  builtin.register_node(name_of(half), std::move(def));
}

void Chests::construct(NodePos pos) {
  // The right half is tried first. With facing 0 and the new chest at x = 5, that looks for a
  // partner at x = 4, and only then, as the left half, at x = 6.
  if (!join_as(Half::right, pos) && !join_as(Half::left, pos)) present_single(pos);
  map.inventory(pos).set_size("main", chest_slots);
}

bool Chests::join_as(Half half, NodePos pos) {
  const std::optional<NodePos> partner = partner_of(half, pos);
  if (!partner || map.name_at(*partner) != single_chest) return false;

  // The partner takes on this facing whichever way it stood before, since partner_of must lead
  // from each half to the other.
  const int facing = map.get(pos).param2;
  map.set(pos, name_of(half), facing);
  present_half(half, pos, *partner);
  map.swap(*partner, types.node(name_of(other(half)), facing));
  present_half(other(half), *partner, pos);
  // A partner from a structure template has not been set up.
  map.inventory(*partner).set_size("main", chest_slots);
  return true;
}

void Chests::release_partner(Half half, NodePos pos) {
  // A half that is already marked as single releases nothing. The partner gets that mark below
  // before its type is swapped.
  if (map.meta(pos).get("infotext") == single_chest_infotext) return;
  const std::optional<NodePos> partner = partner_of(half, pos);
  if (!partner || map.name_at(*partner) != name_of(other(half))) return;

  present_single(*partner);
  map.swap(*partner, types.node(single_chest, map.get(pos).param2));
}

void Chests::spill(const Dig& dug) {
  // An offset within half a node of the centre: a draw of 7 gives 0.7 - 0.5 = 0.2.
  const auto scatter = [this] { return random.range(0, 10) / 10.0 - 0.5; };
  // The node has been dug by now, so its stacks come from the metadata kept with the dig.
  for (const ItemStack& stack : dug.old_metadata.lists.slots("main")) {
    if (!stack.empty()) builtin.spawn_item(dug.pos.centre() + Vec3{scatter(), 0, scatter()}, stack);
  }
}

std::optional<NodePos> Chests::partner_of(Half half, NodePos pos) const {
  const std::size_t facing = map.get(pos).param2;
  // Other facings have no entry in the table, so such a chest stays single.
  if (facing >= towards_left_half.size()) return {};
  return half == Half::right ? pos + towards_left_half[facing] : pos - towards_left_half[facing];
}

void Chests::present_single(NodePos pos) {
  map.meta(pos).set("formspec", single_chest_form());
  map.meta(pos).set("infotext", single_chest_infotext);
}

void Chests::present_half(Half half, NodePos pos, NodePos partner) {
  const SlotOwner own = SlotOwner::this_node(), partners = SlotOwner::node(partner);
  // The left slots come first in both forms, so a large chest looks the same from either half.
  map.meta(pos).set("formspec",
                    half == Half::left ? large_chest_form(own, partners) : large_chest_form(partners, own));
  map.meta(pos).set("infotext", "Large Chest");
}

}  // namespace loam
