/*
 * Defines the browser's categories as a table in which each tab pairs its button with a predicate
 * over items. Predicates that need only the item are adapted to the common signature by by_item(),
 * and two others also take `Creative` to ask about circuit roles. Categories may overlap, so an
 * item can appear under several tabs. The "misc" tab takes what the eight themed predicates
 * refuse.
 */
#include "games/default/files/creative/tabs.h"

#include <algorithm>

#include "games/default/files/creative/creative.h"

namespace loam {
namespace {

// The prefixes are passed with their colon, so "boats:" matches that module alone and not a longer
// module name that begins alike.
bool is_from(const ItemDef& item, std::initializer_list<std::string_view> prefixes) {
  return std::any_of(prefixes.begin(), prefixes.end(),
                     [&item](auto prefix) { return item.name.starts_with(prefix); });
}

bool is_stairs(const ItemDef& item) { return item.groups.lists("stairs"); }
bool is_food(const ItemDef& item) { return item.groups.lists("food"); }
// Arrows are matched by name anywhere in the string, whatever their item kind.
bool is_tool(const ItemDef& item) { return item.kind == ItemKind::tool || contains(item.name, "arrow"); }
bool is_brew(const ItemDef& item) { return is_from(item, {"vessels:", "elixo:"}); }
bool is_rail(const ItemDef& item) { return is_from(item, {"boats:", "carts:"}) || item.groups.lists("rail"); }

bool is_block(const ItemDef& item, const Creative& creative) {
  // Tested before the drawtype, so these count as blocks however they are drawn; the slime block,
  // for one, is a nodebox.
  if (contains(item.name, "cactus") || contains(item.name, "slimeblock")) return true;
  // The circuit role is asked for on each call, so a function that a later module sets takes
  // effect from then on.
  return item.kind == ItemKind::node && is_drawn_as_block(item.drawtype) && !is_stairs(item) &&
         !creative.has_circuit_role(item);
}

bool is_bluestone(const ItemDef& item) {
  return contains(item.name, "lumi") || is_from(item, {"bluestone_torch:", "tnt:", "doors:"});
}

bool is_material(const ItemDef& item) {
  // A craft item with a use handler is no material. The blank book has one, and so ends up under
  // "misc".
  return item.kind == ItemKind::craft && !item.on_use &&
         !is_from(item, {"boats:", "carts:", "vessels:", "elixo:", "bucket:", "doors:"});
}

// A predicate added for a new tab has to be listed here too, or its items will also show under
// "misc".
bool is_none_of_those(const ItemDef& item, const Creative& creative) {
  return !(is_block(item, creative) || is_stairs(item) || is_bluestone(item) || is_rail(item) ||
           is_food(item) || is_tool(item) || is_material(item) || is_brew(item));
}

// Used for the "all" tab, which therefore leaves out whatever is in the group "stairs".
bool is_not_stairs(const ItemDef& item) { return !is_stairs(item); }
// The "inv" tab accepts nothing, since its page shows the player's own inventory in place of a
// grid.
bool never(const ItemDef&) { return false; }

/// Most filters look at the item alone.
template <bool (*filter)(const ItemDef&)>
bool by_item(const ItemDef& item, const Creative&) {
  // The filter is a template argument, so each instance is an ordinary function whose address fits
  // the plain pointer `accepts`; a lambda with captures would not.
  return filter(item);
}

// clang-format off
constexpr CreativeTab tabs[] = {
    {"inv",       "Inv", "inv",       "default:chest",                     {10.25, 6.9}, by_item<never>},
    {"all",       "All", "default",   "default:paper",                     {10.25, 0.1}, by_item<is_not_stairs>},
    {"blocks",    "1",   "build",     "default:dirt_with_grass",           {0, -0.9},    is_block},
    {"stairs",    "2",   "stairs",    "stairs:stair_default_mossycobble",  {1.15, -0.9}, by_item<is_stairs>},
    {"bluestone", "3",   "bluestone", "lumicors_lightstone:lightstone_on", {2.3, -0.9},  by_item<is_bluestone>},
    {"rail",      "4",   "rail",      "boats:boat",                        {3.45, -0.9}, by_item<is_rail>},
    {"misc",      "5",   "misc",      "bucket:bucket_lava",                {4.6, -0.9},  is_none_of_those},
    {"food",      "6",   "food",      "default:apple",                     {5.75, -0.9}, by_item<is_food>},
    {"tools",     "7",   "tools",     "default:pick_diamond",              {6.9, -0.9},  by_item<is_tool>},
    {"matr",      "8",   "matr",      "default:emerald",                   {8.05, -0.9}, by_item<is_material>},
    {"brew",      "9",   "brew",      "vessels:glass_bottle",              {9.2, -0.9},  by_item<is_brew>},
};
// clang-format on

}  // namespace

std::span<const CreativeTab> creative_tabs() { return tabs; }

}  // namespace loam
