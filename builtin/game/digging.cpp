/*
 * Carries out the digging of a node, from the permission checks to the drops, the wear on the tool
 * and the callbacks. set_up_digging installs the handlers through which punches, digs and drops
 * arrive. dig then refuses or goes through with the request, asking get_node_drops what falls and
 * wear_wielded_item to use up the tool. The order of its steps matters, since each of them changes
 * state that an earlier one still had to read.
 */
#include <algorithm>
#include <limits>

#include "builtin/game/builtin.h"
#include "engine/items/facing.h"

namespace loam {
namespace {

bool allows_tool(const DropEntry& entry, std::string_view tool) {
  // An entry without tools drops for anything, bare hands included. One with tools never matches
  // an empty name.
  if (entry.tools.empty()) return true;
  return !tool.empty() &&
         std::any_of(entry.tools.begin(), entry.tools.end(), [tool](std::string_view wanted) {
           // A leading '~' asks for a part of the name: "~pick" matches "stone_pick", while "pick"
           // matches only itself.
           return wanted.starts_with('~') ? contains(tool, wanted.substr(1)) : tool == wanted;
         });
}

}  // namespace

void Builtin::set_up_digging() {
  // The handlers capture this, so the Builtin must stay in place for as long as they can be
  // called.
  node_punch = [this](const NodePunch& punch) { registered_on_punchnodes.run(punch); };
  node_dig = [this](const Dig& request) { return dig(request); };

  handle_node_drops = [this](NodePos pos, const std::vector<ItemStack>& drops, Player digger) {
    const bool collects = digger && engine.settings.flag("creative_mode") == true;
    for (const ItemStack& stack : drops) {
      // With creative_mode on, a digger's drops go into the inventory and only what does not fit
      // falls to the ground. Otherwise the whole stack falls at the node.
      const ItemStack left_over = collects ? digger.inventory().add("main", stack) : stack;
      if (!left_over.empty()) item_drop(left_over, {}, pos.centre());
    }
  };
}

std::vector<ItemStack> Builtin::get_node_drops(Node node, std::string_view tool) {
  const NodeDef& def = engine.types.def(node);
  const std::optional<int> color = strip_param2_color(node.param2, def.paramtype2);

  std::vector<ItemStack> drops;
  const auto add = [&](std::string_view item_string, bool inherit_color) {
    ItemStack stack = engine.types.stack(item_string);
    // An item string that yields no items adds nothing to the result.
    if (stack.empty()) return;
    if (inherit_color && color) stack.meta().set_number("palette_index", *color);
    drops.push_back(std::move(stack));
  };

  if (const auto* rule = std::get_if<DropRule>(&def.drop)) {
    int chosen = 0;
    for (const DropEntry& entry : rule->items) {
      // An unset rarity is an empty optional, which compares less than 1, so the entry always
      // passes and the optional is read only when it has a value.
      const bool is_lucky = entry.rarity < 1 || engine.random.one_in(*entry.rarity);
      if (!is_lucky || !allows_tool(entry, tool)) continue;
      for (const std::string& item : entry.items) add(item, entry.inherit_color);
      // The limit counts entries, not items: with max_items 1 the first entry that passes gives
      // all its items and the rest are not looked at.
      if (++chosen >= rule->max_items.value_or(std::numeric_limits<int>::max())) break;
    }
  } else if (const auto* item = std::get_if<std::string>(&def.drop)) {
    add(*item, false);
  } else {
    // With no drop defined the node drops itself, and keeps its palette colour if it has one.
    add(def.name, true);
  }
  return drops;
}

bool Builtin::dig(const Dig& request) {
  const NodePos pos = request.pos;
  const Node node = request.node;
  const Player digger = request.digger;
  const NodeDef& def = engine.types.def(node);

  bool may_dig = def.diggable;
  // The node's own can_dig is asked only when diggable is set, so it can forbid a dig but not
  // allow one.
  if (may_dig && def.can_dig) {
    const ModuleScope running(engine.log, def.mod_origin);
    may_dig = def.can_dig(request);
  }
  if (!may_dig) {
    if (digger) engine.log.info(digger.name(), " tried to dig ", def.name, " which is not diggable ", pos);
    return false;
  }
  if (refuse_if_protected(pos, digger, cat("dig ", def.name))) return false;
  if (digger) engine.log.action(digger.name(), " digs ", def.name, " at ", pos);

  // Worked out before the wear is applied, as that may break or replace the tool whose name
  // decides the drops.
  const std::vector<ItemStack> drops = get_node_drops(node, digger.wielded_item().name());
  if (digger) wear_wielded_item(request);
  handle_node_drops(pos, drops, digger);

  // Copied while the node is still on the map, and only if the callback wants it. After the
  // removal there would be nothing to copy.
  Metadata old_metadata = def.after_dig_node ? engine.map.meta(pos).copy() : Metadata{};
  engine.map.remove(pos);
  if (def.after_dig_node) {
    const ModuleScope running(engine.log, def.mod_origin);
    def.after_dig_node({pos, node, digger, std::move(old_metadata)});
  }
  registered_on_dignodes.run(request);
  return true;
}

// Needs a digger, which dig checks before the call. It works on a copy of the stack, so nothing
// takes effect until the copy is set back at the end.
void Builtin::wear_wielded_item(const Dig& dig) {
  ItemStack stack = dig.digger.wielded_item();
  const DigParams params =
      dig_params(engine.types.def(dig.node).groups, dig.digger.tool_capabilities()).value_or(DigParams{});

  // An item's own after_use replaces the normal wear entirely, in creative mode too. If it returns
  // nothing, the stack stays as it was.
  if (const auto& after_use = stack.def().after_use) {
    const ModuleScope running(engine.log, stack.def().mod_origin);
    stack = after_use({stack, dig.digger, dig.node, params}).value_or(stack);
  } else if (engine.settings.flag("creative_mode") != true) {
    wear_out(stack, params.wear, dig.pos.centre());
  }
  dig.digger.set_wielded_item(std::move(stack));
}

void Builtin::wear_out(ItemStack& tool, int wear, Vec3 pos) {
  // Fetched before the wear is added, because the stack may be empty by the time the break sound
  // is needed.
  const ItemDef& def = tool.def();
  tool.add_wear(wear);
  if (tool.empty()) engine.effects.play_sound(def.break_sound, {.pos = pos, .gain = 0.5});
}

}  // namespace loam
