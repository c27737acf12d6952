/*
 * Builds five pieces of furniture for each listed wood and registers a node and a shaped recipe
 * for every one. The constructor walks the wood table, register_furniture looks up the planks, and
 * pieces_of supplies names, boxes and recipes that differ only in the wood and bench items put
 * into them. Chairs and benches also get a right click that calls sit, and one player step handler
 * stands players up again when they move.
 */
#include "games/default/files/furniture/furniture.h"

namespace loam {
namespace {

struct Wood {
  const char *item, *description, *texture;
};

// clang-format off
constexpr Wood woods[] = {
    {"default:birch_wood",  "Birch",       "default_birch_wood.png"},
    {"default:pine_wood",   "Pine",        "default_pine_wood.png"},
    {"default:acacia_wood", "Acacia",      "default_acacia_wood.png"},
    {"default:wood",        "Wooden",      "default_wood.png"},
    {"default:junglewood",  "Jungle Wood", "default_junglewood.png"},
};
// clang-format on

struct Piece {
  std::string_view name, description;
  bool is_seat;
  std::vector<Aabb> boxes;
  std::vector<std::vector<std::string>> recipe;
};

std::vector<Aabb> table_of_height(double legs_end, double top) {
  return {{{-0.4, -0.5, -0.4}, {-0.3, legs_end, -0.3}},
          {{0.3, -0.5, -0.4}, {0.4, legs_end, -0.3}},
          {{-0.4, -0.5, 0.3}, {-0.3, legs_end, 0.4}},
          {{0.3, -0.5, 0.3}, {0.4, legs_end, 0.4}},
          {{-0.5, legs_end, -0.5}, {0.5, top, 0.5}}};
}

/// A board on two runners, from the back of the cell to `front`.
std::vector<Aabb> board_reaching(double front) {
  // A front of -0.5 gives a board over the full depth, as for the tiny table, and 0 gives one over
  // the back half, as for the bench. The board's upper face is at 0 either way.
  return {{{-0.5, -0.1, front}, {0.5, 0, 0.5}},
          {{-0.4, -0.5, front}, {-0.3, -0.1, 0.5}},
          {{0.3, -0.5, front}, {0.4, -0.1, 0.5}}};
}

// The two back posts run up to 0.5 and carry the thin backrest, while the front legs stop at -0.1,
// where the seat begins.
std::vector<Aabb> chair() {
  return {{{-0.3, -0.5, 0.2}, {-0.2, 0.5, 0.3}},  {{0.2, -0.5, 0.2}, {0.3, 0.5, 0.3}},
          {{0.2, -0.5, -0.3}, {0.3, -0.1, -0.2}}, {{-0.3, -0.5, -0.3}, {-0.2, -0.1, -0.2}},
          {{-0.3, -0.1, -0.3}, {0.3, 0, 0.2}},    {{-0.2, 0.1, 0.25}, {0.2, 0.4, 0.26}}};
}

// `bench` is the full item name of the bench in the same wood, because the tiny table is made from
// two of them.
std::vector<Piece> pieces_of(const std::string& wood, const std::string& bench) {
  const std::string stick = "group:stick";
  return {
      {"chair", "Chair", true, chair(), {{"", stick}, {wood, wood}, {stick, stick}}},
      {"table",
       "Table",
       false,
       table_of_height(0.4, 0.5),
       {{wood, wood, wood}, {stick, "", stick}, {stick, "", stick}}},
      {"small_table",
       "Small Table",
       false,
       table_of_height(0.1, 0.2),
       {{wood, wood, wood}, {stick, "", stick}}},
      {"tiny_table", "Tiny Table", false, board_reaching(-0.5), {{bench, bench}}},
      {"bench", "Bench", true, board_reaching(0), {{wood, wood}, {stick, stick}}},
  };
}

}  // namespace

KeshFurniture::KeshFurniture(Builtin& builtin, PlayerApi& player_api)
    : Services(builtin), player_api_(player_api) {
  for (const Wood& wood : woods) register_furniture(wood.item, wood.description, wood.texture);
  builtin.register_playerstep([this](double, Player player) { stand_up_to_move(player); });
}

void KeshFurniture::register_furniture(std::string_view wood, std::string_view description,
                                       const std::string& texture) {
  const ItemDef* planks = types.find(wood);
  // Without the planks there are no groups to copy and nothing to craft from, so the wood is
  // skipped.
  if (!planks) return;

  // "default:birch_wood" gives "kesh_furniture:default_birch_wood_", and the piece's name is added
  // to that. The "bench" appended below must stay equal to the bench's name in pieces_of, or the
  // tiny table's recipe asks for an unknown item.
  const std::string prefix = cat("kesh_furniture:", replace_all(wood, ":", "_"), '_');
  for (const Piece& piece : pieces_of(std::string(wood), prefix + "bench")) {
    // The planks' groups carry over except wood and stone, so a finished piece can't stand in for
    // planks in recipes that ask for those groups.
    NodeDef def{
        .description = cat(description, ' ', piece.description),
        .groups = planks->groups.without({"wood", "stone"}).with({{"falling_node", 1}}),
        .drawtype = DrawType::nodebox,
        .tiles = {texture},
        .node_box = FixedBoxes{piece.boxes},
        .carries_light = true,
        .sunlight_propagates = true,
        .paramtype2 = ParamType2::facedir,
    };
    if (piece.is_seat) {
      def.on_rightclick = [this](const NodeClick& click) {
        sit(click.clicker.name(), click.pos);
        return NewWielded();
      };
    }
    // The leading colon is for the registration only; the recipe names the item without it.
    builtin.register_node(cat(':', prefix, piece.name), std::move(def));
    recipes.add_shaped({cat(prefix, piece.name), piece.recipe});
  }
}

}  // namespace loam
