// The names that older worlds know these items by.
#include "games/default/files/default/catalogue.h"

namespace loam {
namespace {

/// These only lack the "default:".
constexpr std::string_view unprefixed[] = {"stone",
                                           "stone_with_coal",
                                           "stone_with_iron",
                                           "dirt_with_grass",
                                           "dirt_with_grass_footsteps",
                                           "dirt",
                                           "sand",
                                           "gravel",
                                           "sandstone",
                                           "clay",
                                           "brick",
                                           "tree",
                                           "jungletree",
                                           "junglegrass",
                                           "leaves",
                                           "cactus",
                                           "bookshelf",
                                           "glass",
                                           "ladder",
                                           "wood",
                                           "water_flowing",
                                           "water_source",
                                           "lava_flowing",
                                           "lava_source",
                                           "torch",
                                           "sign_wall",
                                           "furnace",
                                           "chest",
                                           "cobble",
                                           "mossycobble",
                                           "steelblock",
                                           "sapling",
                                           "apple",
                                           "paper",
                                           "book",
                                           "steel_ingot",
                                           "clay_brick",
                                           "snow"};

// Maps an old name to the current one. Both are complete names: nothing is put in front of either
// when they are registered.
struct Alias {
  std::string_view name, target;
};

// Targets are written in full because they can lie in another module, as "farming:string" does.
// Several old names may share one target: "papyrus", "default:reeds" and "default:papyrus" all
// lead to "default:sugarcane". An old name is needed once for each spelling, with and without its
// module, because each entry covers just the exact string. No target in this table is also an old
// name in it, and keeping it so spares a lookup from passing through two entries.
constexpr Alias renamed[] = {
    {"papyrus", "default:sugarcane"},
    {"wooden_fence", "default:fence_wood"},
    {"signs:sign_wall", "signs:sign"},
    {"locked_chest", "default:chest_locked"},
    {"WPick", "default:pick_wood"},
    {"STPick", "default:pick_stone"},
    {"SteelPick", "default:pick_steel"},
    {"WShovel", "default:shovel_wood"},
    {"STShovel", "default:shovel_stone"},
    {"SteelShovel", "default:shovel_steel"},
    {"WAxe", "default:axe_wood"},
    {"STAxe", "default:axe_stone"},
    {"SteelAxe", "default:axe_steel"},
    {"WSword", "default:sword_wood"},
    {"STSword", "default:sword_stone"},
    {"SteelSword", "default:sword_steel"},
    {"Stick", "default:stick"},
    {"lump_of_coal", "default:coal_lump"},
    {"lump_of_iron", "default:iron_lump"},
    {"lump_of_clay", "default:clay_lump"},
    {"default:pinetree", "default:pine_tree"},
    {"default:pinewood", "default:pine_wood"},
    {"default:gold_nugget", "default:gold_ingot"},
    {"default:sandstonecarved", "default:sandstonesmooth"},
    {"default:ladder", "default:ladder_wood"},
    {"default:reeds", "default:sugarcane"},
    {"default:papyrus", "default:sugarcane"},
    {"crafting:workbench", "workbench:workbench"},
    {"default:workbench", "workbench:workbench"},
    {"default:string", "farming:string"},
    {"default:haybale", "farming:straw"},
    {"hardened_clay:hardened_clay", "default:hardened_clay"},
    {"fences:fence_wood", "default:fence_wood"},
};

/// A fence once had a type for each way of joining its neighbours.
constexpr int fence_joints[] = {1, 2, 3, 11, 12, 13, 14, 21, 22, 23, 24, 32, 33, 34, 35};

}  // namespace

// Registers the three tables in turn. An entry has to stay for as long as worlds that still hold
// its old name are to be loaded, even when nothing else in the code mentions that name. When an
// item is renamed again, the targets that point to it must follow.
void register_base_aliases(Builtin& builtin) {
  // The target is built from the old name itself: "cobble" leads to "default:cobble". A name whose
  // current form differs in more than the prefix belongs in `renamed`.
  for (const std::string_view name : unprefixed) builtin.register_alias(name, base_name(name));
  // Both sides are taken from the table as they stand.
  for (const auto& [name, target] : renamed) builtin.register_alias(name, target);
  // The number is appended to the old name, so 11 gives "fences:fence_wood_11". All fifteen
  // variants become the same fence node. The listed numbers have gaps, and a number in a gap, such
  // as 4, gets no alias. The old name without a number is not made here but stands in `renamed`.
  for (const int joint : fence_joints)
    builtin.register_alias(cat("fences:fence_wood_", joint), "default:fence_wood");
}

}  // namespace loam
