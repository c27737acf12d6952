#include "games/default/files/workbench/cut_shapes.h"

#include "games/default/files/bluestone/lumicors/circuit_role.h"
#include "games/default/files/default/cut_from.h"

namespace loam {
namespace {

std::vector<CutShape> all_shapes() {
  const Aabb lower_half = pixelbox({0, 0, 0}, {16, 8, 16}), lower_front = pixelbox({0, 0, 0}, {16, 8, 8});
  const Aabb upper_back = pixelbox({0, 8, 8}, {16, 8, 8}), upper_corner = pixelbox({0, 8, 8}, {8, 8, 8});
  // clang-format off
  return {
      {"micropanel",  8, {pixelbox({0, 0, 0}, {16, 1, 8})}},
      {"microslab",   4, {pixelbox({0, 0, 0}, {16, 1, 16})}},
      {"thinstair",   4, {pixelbox({0, 7, 0}, {16, 1, 8}), pixelbox({0, 15, 8}, {16, 1, 8})}},
      {"cube",        4, {pixelbox({0, 0, 0}, {8, 8, 8})}},
      {"panel",       4, {lower_front}},
      {"slab",        2, {lower_half}},
      {"doublepanel", 2, {lower_front, upper_back}},
      {"halfstair",   2, {pixelbox({0, 0, 0}, {8, 8, 16}), upper_corner}},
      {"outerstair",  1, {lower_half, upper_corner}},
      {"stair",       1, {lower_half, upper_back}},
      {"slope",       2, {}},
      {"innerstair",  1, {lower_half, upper_back, pixelbox({0, 8, 0}, {8, 8, 8})}},
  };
  // clang-format on
}

/// Old worlds rely on these as they stand, "stair_outer" too.
constexpr std::pair<std::string_view, std::string_view> old_shapes[] = {
    {"corner", "outerstair"},      {"invcorner", "outerstair"}, {"stair_outer", "innerstair"},
    {"stair_inner", "innerstair"}, {"nanoslab", "microslab"},
};

/// The groups that say how the matter of a piece behaves where it lies: which tools dig it and how fast,
/// whether it burns, falls, cools lava or brings snow, how it is to walk on. Every other group says what the
/// whole block is good for (an ingredient, a fuel, ground that grass, soil or flowers take to), and a piece,
/// as little as an eighth of the block, stands in for none of that.
// clang-format off
constexpr std::string_view material_groups[] = {
    "cracky", "crumbly", "choppy", "snappy", "oddly_breakable_by_hand", "dig_immediate", "level",
    "flammable", "igniter", "falling_node", "float", "cools_lava", "snowy",
    "slippery", "speed", "disable_jump", "fall_damage_add_percent",
};
// clang-format on

Groups groups_of_a_piece(const Groups& block) {
  Groups kept{{"stairs", 1}};
  for (const auto& [name, rating] : block) {
    if (std::ranges::find(material_groups, name) != std::end(material_groups)) kept.set(name, rating);
  }
  return kept;
}

bool can_be_cut(const NodeDef& def) {
  const bool is_plain_block = def.kind == ItemKind::node && is_drawn_as_block(def.drawtype) &&
                              !def.tiles.empty() && def.tiles.front().is_plain();
  const bool does_something =
      def.on_rightclick || def.on_blast || def.inventory.on_put || def.extension<CircuitRole>();
  const bool opts_out = def.group("not_in_creative_inventory") == 1 || def.group("not_cuttable") == 1 ||
                        def.groups.lists("colorglass");
  return is_plain_block && !does_something && !opts_out;
}

NodeDef cut(const NodeDef& block, const CutShape& shape) {
  NodeDef piece{
      .description =
          cat(block.description, ' ', static_cast<char>(shape.name[0] - 'a' + 'A'), shape.name.substr(1)),
      .groups = groups_of_a_piece(block.groups),
      .tiles = block.tiles,
      .carries_light = true,
      .sunlight_propagates = true,
      .light_source = block.light_source / 2,
      .paramtype2 = ParamType2::facedir,
      .is_ground_content = false,
      .sounds = block.sounds,
  };
  piece.set_extension(CutFrom{block.id});
  if (shape.boxes.empty()) {
    piece.drawtype = DrawType::mesh;
    piece.mesh = "workbench_slope.obj";
    piece.use_texture_alpha = block.use_texture_alpha;
    piece.collision_box =
        FixedBoxes{{box_in_sixteenths({-8, -8, -8}, {8, -3, 8}), box_in_sixteenths({-8, -3, -3}, {8, 3, 8}),
                    box_in_sixteenths({-8, 3, 3}, {8, 8, 8})}};
  } else {
    piece.drawtype = DrawType::nodebox;
    piece.node_box = FixedBoxes{shape.boxes};
    // The further tiles of glass are not faces but details of its own way of drawing.
    if (is_drawn_as_glass(block.drawtype)) piece.tiles = {block.tiles.front()};
  }
  return piece;
}

}  // namespace

CutShapes::CutShapes(Builtin& builtin) : Services(builtin), defs(all_shapes()) {
  std::vector<const NodeDef*> blocks = types.all();
  std::erase_if(blocks, [](const NodeDef* def) { return !can_be_cut(*def); });

  for (const NodeDef* block : blocks) {
    cuttable_.insert(block->name);
    for (const CutShape& shape : defs) {
      NodeDef piece = cut(*block, shape);
      piece.on_place = [&builtin](const Use& use) { return builtin.rotate_node(use); };
      builtin.register_node(cat(':', name_of(shape.name, block->name)), std::move(piece));
    }
  }
  for (const NodeDef* block : blocks) register_old_names(block->name);
  register_fixed_old_names();
}

std::string CutShapes::name_of(std::string_view shape, std::string_view block) {
  return cat("stairs:", shape, '_', replace_all(block, ":", "_"));
}

// Two blocks can share a short name, as black wool and black clay do; the first keeps it.
void CutShapes::offer_alias(const std::string& name, const std::string& target) {
  if (!types.find(name)) builtin.register_alias(name, target);
}

void CutShapes::register_old_names(std::string_view block) {
  const std::string_view short_name = block.substr(block.find(':') + 1);
  const auto alias_short_forms = [&](std::string_view shape, const std::string& target) {
    offer_alias(name_of(shape, short_name), target);
    offer_alias(cat(block, '_', shape), target);
  };

  for (const CutShape& shape : defs) alias_short_forms(shape.name, name_of(shape.name, block));
  for (const auto& [old_shape, shape] : old_shapes) {
    const std::string target = name_of(shape, block);
    alias_short_forms(old_shape, target);
    offer_alias(name_of(old_shape, block), target);
  }
}

void CutShapes::register_fixed_old_names() {
  for (const auto& [old_block, block] :
       {std::pair{"coal", "default:coalblock"}, {"lapis_block", "default:lapisblock"}}) {
    for (const CutShape& shape : defs)
      offer_alias(name_of(shape.name, old_block), name_of(shape.name, block));
    for (const auto& [old_shape, shape] : old_shapes)
      offer_alias(name_of(old_shape, old_block), name_of(shape, block));
  }
  for (const char* metal : {"steel", "gold", "diamond"}) {
    const std::string block = cat("default:", metal, "block");
    offer_alias(name_of("stair", metal), name_of("stair", block));
    offer_alias(name_of("slab", metal), name_of("slab", block));
    offer_alias(name_of("corner", metal), name_of("outerstair", block));
  }
}

}  // namespace loam
