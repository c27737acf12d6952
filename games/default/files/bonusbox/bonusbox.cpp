/*
 * Registers a chest as three nodes, closed, open and lid, and scatters the closed one over new
 * land. A right click on it draws one prize from each list, drops them over the chest, and swaps
 * the node for the open one with the lid in the node above. Only the closed node has the click
 * handler, so the swap is also what keeps a chest from paying twice.
 */
#include "games/default/files/bonusbox/bonusbox.h"

#include "games/default/files/default/sounds.h"

namespace loam {
namespace {

constexpr auto closed_box = "bonusbox:chest", open_box = "bonusbox:chest_open",
               box_lid = "bonusbox:chest_cap";

struct Prize {
  std::string_view item;
  int least, most;
};

/// One of the prizes appears at the offset from the chest.
struct PrizeList {
  Vec3 offset;
  // Each list has to fill all four places. A missing entry would be a blank prize that the draw
  // could still pick.
  Prize prizes[4];
};

// clang-format off
constexpr PrizeList prize_lists[] = {
    {{-0.4, 0.58, -0.2}, {{"default:apple",       2, 8},
                          {"mobs:pork",           1, 4},
                          {"mobs:meat",           1, 4},
                          {"mobs:chicken_cooked", 1, 4}}},
    {{0, 0.58, 0},       {{"default:diamond",     1, 1},
                          {"default:emerald",     1, 2},
                          {"default:gold_ingot",  2, 3},
                          {"default:steel_ingot", 2, 4}}},
    {{0.4, 0.58, -0.2},  {{"default:wood",        8, 64},
                          {"default:cobble",      8, 64},
                          {"default:obsidian",    2, 8},
                          {"default:tree",        4, 16}}},
};

const FixedBoxes closed_shape{{
    {{-0.5,      -0.5,      -0.5},      {0.5,      -0.438627, 0.187361}},
    {{-0.483652, -0.441532, -0.483652}, {0.483652, 0.110383,  0.172837}},
    {{-0.5,      0.110383,  -0.5},      {0.5,      0.249814,  0.187361}},
    {{-0.483652, 0.246909,  -0.483652}, {0.483652, 0.5,       0.169932}},
}};
// The lid stands up at the larger z, and its boxes reach the node's upper edge at 0.5, where
// lid_shape takes over.
const FixedBoxes open_shape{{
    {{-0.5,      -0.5,      -0.5},      {0.5,      -0.438627, 0.187361}},
    {{-0.483652, -0.444437, -0.483652}, {0.483652, 0.110383,  0.169932}},
    {{-0.5,      0.110383,  -0.5},      {0.5,      0.188813,  0.187361}},
    {{-0.5,      0.188813,  0.172837},  {0.5,      0.5,       0.248362}},
    {{-0.484478, 0.206242,  0.242552},  {0.484478, 0.5,       0.5}},
}};
// Belongs in the node above the chest. Its bottom at -0.5 meets the open chest's top at 0.5, and
// its highest edge, at -0.128775, is 0.871225 above the centre of the chest.
const FixedBoxes lid_shape{{
    {{-0.5,      -0.5,      0.172236},  {0.5,      -0.128775, 0.249501}},
    {{-0.485183, -0.5,      0.249501},  {0.485183, -0.144871, 0.5}},
}};
// clang-format on

NodeDef box_part(const FixedBoxes& shape, const Groups& groups, std::vector<Tile> tiles) {
  return {
      .groups = groups.with({{"not_in_creative_inventory", 1}}),
      .drawtype = DrawType::nodebox,
      .tiles = std::move(tiles),
      .node_box = shape,
      .carries_light = true,
      .sounds = node_sound_wood_defaults(),
  };
}

NodeDef opened_part(const FixedBoxes& shape, const Groups& groups, std::string_view suffix) {
  // With the suffix "_two" the name "side" becomes "chest_open_side_two.png"; the open chest
  // itself uses an empty suffix.
  const auto face = [suffix](std::string_view name) { return cat("chest_open_", name, suffix, ".png"); };
  NodeDef def = box_part(shape, groups,
                         {"chest_open_top.png", "chest_open_bottom.png", face("side"),
                          face("side") + "^[transformFX", face("back"), face("front")});
  def.drop = "";
  return def;
}

}  // namespace

// The Default is not used, but asking for one means that a caller must already have it.
Bonusbox::Bonusbox(Builtin& builtin, const Default&) : Services(builtin) {
  NodeDef closed = box_part(closed_shape, {{"choppy", 2}},
                            {"chest_top.png", "chest_top.png^[transformFY", "chest_side.png",
                             "chest_side.png^[transformFX", "chest_back.png", "chest_front.png"});
  closed.on_rightclick = [this](const NodeClick& click) {
    open(click.pos, click.node);
    return NewWielded();
  };
  builtin.register_node(closed_box, std::move(closed));
  builtin.register_node(open_box, opened_part(open_shape, {{"choppy", 2}}, ""));
  builtin.register_node(box_lid, opened_part(lid_shape, {{"attached_node", 1}}, "_two"));

  // A ratio of 0.0002 is about one chest to 5000 columns, and fewer in practice, since other
  // ground and heights below 1 get none.
  builtin.register_decoration({
      .ground = {"default:sand", "default:dirt_with_snow", "default:gravel", "default:snowblock",
                 "default:dirt_with_grass", "default:redsand", "default:redsandstone",
                 "default:dirt_with_dry_grass"},
      .square_side = chunk_size,
      .fill_ratio = 0.0002,
      .heights = {.min = 1},
      .node = closed_box,
  });
}

void Bonusbox::open(NodePos pos, Node chest) {
  std::vector<std::pair<Vec3, ItemStack>> won;
  for (const PrizeList& list : prize_lists) {
    const Prize& prize = random.pick(list.prizes);
    // The first list may give 2 to 8 apples. Its offset of 0.58 up puts them just above the
    // chest's top face at 0.5.
    won.emplace_back(list.offset, types.stack(prize.item, random.range(prize.least, prize.most)));
  }
  for (const auto& [offset, stack] : won) builtin.spawn_item(pos.centre() + offset, stack);

  // Both parts take over param2, so they face the way the closed chest did.
  map.set(pos, open_box, chest.param2);
  // A solid node above is left alone. The chest then opens without its upper lid, and the prizes
  // are given all the same.
  if (map.def_at(pos.above()).buildable_to) map.set(pos.above(), box_lid, chest.param2);
}

}  // namespace loam
