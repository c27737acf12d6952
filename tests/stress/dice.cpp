/*
 * Draws names, numbers, stacks and junk text for random play, all from one seeded generator. The
 * constructor sorts the registered items by module and picks some favourite modules, and item_type
 * leans on these so that related things turn up together. The other draws of items build on
 * item_type, so the favourites shape them too.
 */
#include "tests/stress/dice.h"

namespace loam {
namespace {

constexpr std::string_view odd_numbers[] = {"-1",         "0",           "0.5",   "-0",     "255",   "65536",
                                            "2147483647", "-2147483648", "1e10",  "-1e308", "1e308", "1e-320",
                                            "nan",        "inf",         "31000", "0x10"};

// The last entry gives its length, since a view made from the bare literal would end before the
// null character.
constexpr std::string_view odd_texts[] = {"",
                                          " ",
                                          "true",
                                          "false",
                                          "quit",
                                          "]",
                                          "[",
                                          ";",
                                          ",",
                                          "\\",
                                          "\"",
                                          "${",
                                          "%s",
                                          "{{{{",
                                          "../..",
                                          ":",
                                          "air",
                                          "ignore",
                                          "(",
                                          "(1,2,3)",
                                          "group:",
                                          "é€",
                                          "\n",
                                          "\t",
                                          "\x1b",
                                          "\xff",
                                          "\xc3",
                                          "${text}",
                                          "-",
                                          "#FF0000",
                                          "unknown:thing",
                                          {"\0", 1}};

}  // namespace

Dice::Dice(std::uint64_t seed, const World& world) : Random(seed), world_(world) {
  std::string_view module;
  for (const ItemDef* type : types().all()) {
    if (type->name.empty() || type->name == "ignore") continue;
    // exchange returns the previous module while storing this one, so a new group starts at each
    // change. This relies on the types of a module standing next to each other in the list.
    if (std::exchange(module, type->mod_origin) != type->mod_origin) items_by_module_.emplace_back();
    items_by_module_.back().push_back(type->name);
    item_names_.push_back(type->name);
  }

  // Modules that are loaded one after the other tend to work together.
  const int modules = static_cast<int>(items_by_module_.size());
  // Takes three stretches of neighbouring modules, one of 1 to 12, one of 2 and one of 1, each
  // from its own random start. The index wraps round: with 5 modules, a stretch of 2 from 4 gives
  // 4 and 0. A module that is drawn twice is listed twice and so comes up more often.
  for (const int run : {range(1, 12), 2, 1}) {
    const int first = range(0, modules - 1);
    for (int index = first; index < first + run; ++index) favourite_modules_.push_back(index % modules);
  }
}

const ItemDef& Dice::item_type() {
  if (one_in(6)) return *types().find(pick(item_names_));
  // Choosing the module first gives a small module the same chance as a large one. In all, 5/6 *
  // 2/3, or five draws in nine, come from the favourites.
  return *types().find(pick(one_in(3) ? pick(items_by_module_) : items_by_module_[pick(favourite_modules_)]));
}

const NodeDef& Dice::node_type() {
  // The favourites may hold no node at all; the draws from all items still end the loop, as long
  // as some node is registered.
  while (true) {
    if (const ItemDef& type = item_type(); type.kind == ItemKind::node) return type;
  }
}

ItemStack Dice::stack_of(const ItemDef& type) {
  ItemStack stack = types().stack(type.name, one_in(2) ? 1 : range(1, type.stack_max));
  // Leaves at most 500 of wear to go, so that tools break during play.
  if (type.kind == ItemKind::tool && one_in(3)) stack.set_wear(max_wear - range(0, 500));
  if (one_in(30)) stack.meta().set("", junk());
  return stack;
}

ItemStack Dice::ingredient(std::string_view wanted) {
  constexpr std::string_view group_prefix = "group:";
  if (!wanted.starts_with(group_prefix)) return types().stack(wanted, range(1, 3));

  const std::vector<std::string_view> groups = split(wanted.substr(group_prefix.size()), ',');
  std::vector<const ItemDef*> members = types().all();
  // An item must be in every group named: "group:a,b" keeps only those in both a and b. If none is
  // left, the result is an empty stack.
  for (const std::string_view group : groups) {
    std::erase_if(members, [group](const ItemDef* type) { return type->group(group) == 0; });
  }
  return members.empty() ? ItemStack() : types().stack(pick(members)->name);
}

std::string Dice::entity_name() { return pick(world_.engine().objects.entity_type_names()); }

std::string Dice::number() { return one_in(4) ? std::string(pick(odd_numbers)) : cat(range(0, 24)); }

std::string Dice::junk() {
  if (one_in(4)) return number();
  if (one_in(6)) return item_type().name;
  std::string text;
  // One text in ten may run to 1000 pieces, to try long input; the others have at most three.
  for (int pieces = one_in(10) ? range(1, 1000) : range(1, 3); pieces > 0; --pieces) text += pick(odd_texts);
  return text;
}

}  // namespace loam
