#include "games/default/files/beds/beds.h"

#include "games/default/files/default/sounds.h"

namespace loam {

Beds::Beds(Builtin& builtin, Creative& creative, PlayerApi& player_api)
    : Services(builtin), creative_(creative), player_api_(player_api) {
  const FixedBoxes frame{{{{-0.5, -0.5, -0.5}, {0.5, 0.06, 1.5}}}};
  register_bed("beds:bed", {
                               .description = "Bed",
                               .inventory_image = "beds_bed_inv.png",
                               .wield_image = "beds_bed_inv.png",
                               .tiles = {"beds_bed.png"},
                               .mesh = "beds_bed.obj",
                               .selection_box = frame,
                               .collision_box = frame,
                               .recipe = {{"group:wool", "group:wool", "group:wool"},
                                          {"group:wood", "group:wood", "group:wood"}},
                           });
  recipes.add_fuel({"beds:bed_bottom", 12});

  if (engine.settings.flag("enable_bed_respawn").value_or(true)) {
    builtin.register_on_respawnplayer([this](Player player) { return respawn(player); });
  }
  builtin.register_on_leaveplayer([this](Player) { count_those_who_stay(); });
  builtin.register_on_player_receive_fields([this](const FormAnswer& answer) { answer_form(answer); });
  read_spawns();
}

void Beds::register_bed(std::string_view name, const BedDef& bed) {
  builtin.register_node(
      name, {
                .description = bed.description,
                .groups = {{"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 3}, {"bed", 1}},
                .inventory_image = bed.inventory_image,
                .wield_image = bed.wield_image,
                .stack_max = 1,
                .drawtype = DrawType::mesh,
                .tiles = bed.tiles,
                .mesh = bed.mesh,
                .selection_box = bed.selection_box,
                .collision_box = bed.collision_box,
                .carries_light = true,
                .paramtype2 = ParamType2::facedir,
                .is_ground_content = false,
                .sounds = bed.sounds.value_or(node_sound_wood_defaults()),
                .on_place = [this, name = std::string(name)](const Use& use) { return place(use, name); },
                .can_dig = [this](const Dig& dig) { return can_dig(dig.pos); },
                .on_rightclick =
                    [this](const NodeClick& click) {
                      on_rightclick(click.pos, click.clicker);
                      return NewWielded();
                    },
            });
  builtin.register_alias(cat(name, "_bottom"), name);
  builtin.register_alias(cat(name, "_top"), "air");
  recipes.add_shaped({std::string(name), bed.recipe});
}

NewWielded Beds::place(Use use, std::string_view name) {
  if (auto stack = builtin.forward_rightclick(use)) return stack;

  const NodePos foot = map.def_at(use.pointed.under).buildable_to ? use.pointed.under : use.pointed.above;
  const int facing = use.user ? dir_to_facedir(use.user.look_dir()) : 0;
  const NodePos head = foot + *facedir_to_dir(facing);
  for (const NodePos cell : {foot, head}) {
    if (builtin.is_protected_from(cell, use.user)) {
      engine.protection.record_violation(cell, use.user.name());
      return use.stack;
    }
    if (!map.is_loaded(cell) || !map.def_at(cell).buildable_to) return use.stack;
  }

  map.remove(head);
  map.set(foot, name, facing);
  if (!creative_.is_free_for(use.user.name())) use.stack.take();
  return use.stack;
}

bool Beds::can_dig(NodePos pos) const {
  return std::none_of(sleepers.begin(), sleepers.end(),
                      [pos](const auto& sleeper) { return sleeper.second.bed_position == pos; });
}

}  // namespace loam
