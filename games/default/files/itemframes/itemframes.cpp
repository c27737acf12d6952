/*
 * Keeps one item in a frame's metadata and shows it by an entity that floats in front of the
 * board. The metadata is what counts: the entity can be removed and made anew from it at any time
 * by show_item. A right click by the keeper drops the old item, stores a new one and shows it; a
 * punch or the frame's removal only drops. The entity saves its own text, so it returns with the
 * map and checks then for a double.
 */
#include "games/default/files/itemframes/itemframes.h"

#include "games/default/files/default/sounds.h"

namespace loam {
namespace {

constexpr std::string_view view_type = "itemframes:item";
constexpr double cell_radius = 0.5;
// The board's front face is at 7/16 from the centre, so the item hangs half a sixteenth before it.
// The offset must also stay under cell_radius, or hide_item no longer finds the view.
constexpr double view_offset = 6.5 / 16;

/// Only shows the item, which is kept in the frame's metadata. Its saved text is "NODE;ITEM".
class FramedItem : public Entity, Services {
 public:
  using Services::Services;

  void on_activate(std::string_view saved, double) override {
    const std::vector<std::string_view> parts = split(saved, ';');
    // Incomplete text leaves both names empty and the "air" look in place, and snapshot then saves
    // nothing.
    if (parts.size() < 2 || parts[0].empty() || parts[1].empty()) return;
    node_name_ = parts[0];
    item_name_ = parts[1];
    object.change_properties([this](ObjectProperties& properties) { properties.textures = {item_name_}; });
    // This must come after the names are set, since doubles are told apart by their snapshots.
    leave_if_doubled();
  }

  std::string snapshot() const override { return item_name_.empty() ? "" : cat(node_name_, ';', item_name_); }

 private:
  // A view that wakes up beside another with the same text removes itself and leaves the other.
  // Views with a different text are left alone.
  void leave_if_doubled() {
    const NodePos pos = round_to_node(object.pos());
    for (const ObjectRef& neighbour : objects.within(pos.centre(), cell_radius)) {
      const auto* other = neighbour.entity<FramedItem>();
      if (!other || other == this || other->snapshot() != snapshot()) continue;
      log.action("[itemframes] Removing extra ", item_name_, " found in ", node_name_, " at ", pos);
      return object.remove();
    }
  }

  std::string node_name_, item_name_;
};

}  // namespace

Itemframes::Itemframes(Builtin& builtin) : Services(builtin) {
  const ObjectProperties view{
      .hp_max = 1,
      .collision_box = {},
      .visual = Visual::item,
      .visual_size = {0.33, 0.33},
      .textures = {"air"},
  };
  builtin.register_entity<FramedItem>(view_type, view, builtin);

  // Like every facing node it is held by the node below it, not by the wall behind.
  builtin.register_node("itemframes:frame",
                        {
                            .description = "Item frame",
                            .groups = {{"choppy", 2}, {"dig_immediate", 2}, {"attached_node", 1}},
                            .inventory_image = "itemframe_background.png",
                            .drawtype = DrawType::nodebox,
                            .tiles = {"itemframe_background.png"},
                            .node_box = FixedBoxes{{box_in_sixteenths({-8, -8, 7}, {8, 8, 8})}},
                            .carries_light = true,
                            .sunlight_propagates = true,
                            .paramtype2 = ParamType2::facedir,
                            .sounds = node_sound_wood_defaults(),
                            .on_construct = [this](NodePos pos) { show_item_soon(pos); },
                            .on_destruct = [this](NodePos pos) { drop_item(pos); },
                            .after_place_node = [this](const Placement& placed) { return claim(placed); },
                            .can_dig = [this](const Dig& dig) { return is_keeper(dig.digger, dig.pos); },
                            .on_punch =
                                [this](const NodePunch& punch) {
                                  // can_dig doesn't cover a punch, so the keeper is checked here
                                  // again.
                                  if (is_keeper(punch.puncher, punch.pos)) drop_item(punch.pos);
                                },
                            .on_rightclick = [this](const NodeClick& click) { return exchange_item(click); },
                        });
  recipes.add_shaped({"itemframes:frame", ring_of("group:stick", "default:paper")});
}

bool Itemframes::claim(const Placement& placed) {
  map.meta(placed.pos).set("owner", placed.placer.name());
  map.meta(placed.pos).set("infotext", cat("Item frame (owned by ", placed.placer.name(), ')'));
  return false;
}

bool Itemframes::is_keeper(Player player, NodePos pos) const {
  // No player at all is never a keeper. Otherwise the stored owner qualifies, and so does anyone
  // with the protection_bypass privilege.
  return player && (player.name() == map.meta(pos).get("owner") ||
                    engine.accounts.has_privilege(player.name(), "protection_bypass"));
}

NewWielded Itemframes::exchange_item(NodeClick click) {
  // The old item must be out before the new one is written, or it would be overwritten and lost. A
  // stranger's click or a failed drop returns the stack unchanged.
  if (!is_keeper(click.clicker, click.pos) || !drop_item(click.pos)) return click.stack;
  // One item goes in: from a stack of 5 the player keeps 4. With an empty hand an empty item is
  // stored, so the click only takes the old one out.
  map.meta(click.pos).set("item", click.stack.take().to_string());
  show_item(click.pos);
  return click.stack;
}

/// Gives whether the frame is empty now.
bool Itemframes::drop_item(NodePos pos) {
  const ItemStack item = types.stack(map.meta(pos).get("item"));
  // If the item can't be spawned, the metadata and the view stay, so it isn't lost. A frame that
  // was empty already counts as a success.
  if (!item.empty() && !builtin.spawn_item(pos.centre(), item)) return false;

  map.meta(pos).set("item", "");
  hide_item(pos);
  return true;
}

void Itemframes::hide_item(NodePos pos) {
  // Removes every item view in the cell, whatever it shows, but no other objects.
  for (const ObjectRef& object : objects.within(pos.centre(), cell_radius)) {
    if (object.entity<FramedItem>()) object.remove();
  }
}

// A frame that a piston has moved here gets its item back only after it is set.
void Itemframes::show_item_soon(NodePos pos) {
  // The call is put off until the metadata is in place. On a newly placed frame it finds no item
  // and shows nothing.
  builtin.after(0, [this, pos] { show_item(pos); });
}

void Itemframes::show_item(NodePos pos) {
  // Clearing first keeps the frame to a single view, however often this is called.
  hide_item(pos);
  const Node frame = map.get(pos);
  const ItemStack item = types.stack(map.meta(pos).get("item"));
  // Values 0 to 3 are the upright turns, the ones the yaw below is made for. A frame lying or
  // tipped over keeps its item but doesn't show it.
  if (item.empty() || frame.param2 > 3) return;

  // The direction points from the centre to the board, so the view sits on the board's side of the
  // cell.
  const Vec3 before_board = pos.centre() + facedir_to_dir(frame.param2)->centre() * view_offset;
  // The text must have the form that on_activate splits. The yaw runs against param2: 1 gives
  // three quarters of a turn, 2 half a turn.
  objects.add_entity(before_board, view_type, cat(types.name(frame), ';', item.name()))
      .set_yaw(2 * pi - frame.param2 * pi / 2);
}

}  // namespace loam
