/*
 * Registers standing and wall signs and keeps a text entity in step with each written sign. The
 * text lives in the node's metadata: write() stores it and calls show(), which reuses the entity
 * at the sign or adds one. check_text() puts back a missing picture, and runs on map load, on a
 * punch and just after a sign is made. No handle to the entities is kept; texts_at() finds them by
 * position.
 */
#include "games/default/files/signs/signs.h"

#include "games/default/files/signs/sign_text.h"

namespace loam {
namespace {

constexpr const char* standing_sign = "signs:sign";
constexpr const char* wall_sign = "signs:wall_sign";
constexpr double cell_radius = 0.5;

}  // namespace

Signs::Signs(Builtin& builtin) : Services(builtin) {
  SignText::register_type(builtin);
  register_nodes();

  // Each kind has its own load action, run at every load, so that a sign whose entity was lost
  // shows its text again.
  for (const char* sign : {standing_sign, wall_sign}) {
    builtin.register_lbm({
        .name = cat(sign, "_text"),
        .nodenames = {sign},
        .run_at_every_load = true,
        .action = [this](NodePos pos, Node) { check_text(pos); },
    });
  }
  const std::vector<std::string> planks(3, "group:wood");
  // Six wood and a stick below them give three signs.
  recipes.add_shaped({"signs:sign 3", {planks, planks, {"", "default:stick", ""}}});
}

void Signs::register_nodes() {
  NodeDef standing{
      .description = "Sign",
      .groups = {{"oddly_breakable_by_hand", 1}, {"choppy", 3}, {"attached_node", 1}},
      .drawtype = DrawType::nodebox,
      .tiles = {"default_wood.png"},
      .carries_light = true,
      .on_construct = [this](NodePos pos) { construct(pos); },
      .on_destruct = [this](NodePos pos) { remove_text(pos); },
      .on_punch = [this](const NodePunch& punch) { check_text(punch.pos); },
      .on_receive_fields = [this](const NodeFormAnswer& answer) { write(answer); },
  };
  // The copy is made here so that both kinds share the handlers above, while what follows applies
  // to one kind only. The wall sign gets no on_place, since players hold and place the standing
  // one.
  NodeDef hanging = standing;

  standing.predict_placement = false;
  standing.node_box =
      FixedBoxes{{box_in_sixteenths({-6, -2, -1}, {6, 8, 1}), box_in_sixteenths({-1, -8, -1}, {1, -2, 1})}};
  standing.paramtype2 = ParamType2::facedir;
  standing.on_place = [this](const Use& use) { return place(use); };
  builtin.register_node(standing_sign, std::move(standing));

  hanging.groups.set("not_in_creative_inventory", 1);
  hanging.node_box = WallMountedBoxes{
      .top = box_in_sixteenths({-7, 7, -5}, {7, 8, 5}),
      .bottom = box_in_sixteenths({-7, -8, -5}, {7, -7, 5}),
      .side = box_in_sixteenths({-8, -5, -7}, {-7, 5, 7}),
  };
  hanging.paramtype2 = ParamType2::wallmounted;
  // A wall sign gives back the standing sign, the one item from which both are placed.
  hanging.drop = standing_sign;
  builtin.register_node(wall_sign, std::move(hanging));
}

void Signs::construct(NodePos pos) {
  map.meta(pos).set("formspec", Form().metadata_field("Dtext", "Enter your text:", "sign_text").layout());
  // A sign that a piston has moved here gets its text back only after it is set.
  builtin.after(0, [this, pos] { check_text(pos); });
}

NewWielded Signs::place(Use use) {
  const PointedThing& pointed = use.pointed;
  // A node under the empty cell means a floor and one above it a ceiling. Nothing is placed on a
  // ceiling, a floor takes the standing sign, and equal heights mean a wall.
  if (!pointed.is_node() || pointed.under.y > pointed.above.y) return use.stack;
  if (pointed.under.y < pointed.above.y) return builtin.item_place(use, {});

  // On a wall, the node clicked gets the click first, and its answer ends the placing.
  if (auto stack = builtin.forward_rightclick(use)) return stack;
  // A wall sign costs a sign in creative mode too.
  if (builtin.item_place_node({types.stack(wall_sign), use.user, pointed}).placed) use.stack.take();
  return use.stack;
}

std::optional<TextPlacement> Signs::placement_at(NodePos pos) const {
  const Node node = map.get(pos);
  const bool is_on_wall = types.name(node) == wall_sign;
  // Wall signs on the four sides have param2 from 2 to 5, so 4 becomes index 2. The values 0 and
  // 1, for ceiling and floor, turn negative and give no placement.
  const int index = is_on_wall ? node.param2 - 2 : node.param2;
  if (index < 0 || index > 3) return std::nullopt;
  return is_on_wall ? wall_sign_positions[index] : sign_positions[index];
}

std::vector<ObjectRef> Signs::texts_at(NodePos pos) const {
  std::vector<ObjectRef> found = objects.within(pos.centre(), cell_radius);
  // Players and dropped items may be in the same cell, so only text entities are kept.
  std::erase_if(found, [](const ObjectRef& object) { return !object.entity<SignText>(); });
  return found;
}

void Signs::show(NodePos pos, const TextPlacement& placement, std::string_view text) {
  const Vec3 point = pos.centre() + placement.offset;
  std::vector<ObjectRef> texts = texts_at(pos);
  if (texts.empty()) texts.push_back(objects.add_entity(point, SignText::type_name));

  // Should several pictures share the cell, each gets the same text, place and turn, so that no
  // old text shows through.
  for (const ObjectRef& object : texts) {
    if (auto* picture = object.entity<SignText>()) picture->show(text);
    object.set_pos(point);
    object.set_yaw(placement.yaw);
  }
}

// Neither owner nor protection is asked: anyone writes on a sign.
void Signs::write(const NodeFormAnswer& answer) {
  const std::optional<TextPlacement> placement = placement_at(answer.pos);
  // An answer without the text field, as from closing the form, leaves the old text in place.
  if (!placement || !answer.fields.has("Dtext")) return;
  // The metadata is what counts: the entity's snapshot() and check_text() both read the text from
  // there.
  map.meta(answer.pos).set("sign_text", answer.fields.get("Dtext"));
  show(answer.pos, *placement, answer.fields.get("Dtext"));
}

void Signs::check_text(NodePos pos) {
  const std::string text = map.meta(pos).get("sign_text");
  const std::optional<TextPlacement> placement = placement_at(pos);
  // A picture that is already there is left alone, so calling this often does not pile up
  // entities. A sign without text gets none.
  if (placement && !text.empty() && texts_at(pos).empty()) show(pos, *placement, text);
}

void Signs::remove_text(NodePos pos) const {
  if (const std::vector<ObjectRef> texts = texts_at(pos); !texts.empty()) texts.front().remove();
}

}  // namespace loam
