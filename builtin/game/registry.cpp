/*
 * Takes definitions from modules, checks their names, fills in what they leave out and hands them
 * to the engine, which keeps the item types, recipes, map actions and commands. Nodes, craft items
 * and tools all pass through `register_item`, where defaults and legacy fields are applied.
 * `load_module` sets the module that names are checked against and that definitions are stamped
 * with, so registrations belong inside its `load` call.
 */
#include "builtin/game/registry.h"

#include <algorithm>

#include "engine/objects/interaction.h"

namespace loam {
namespace {

/// Older worlds begin their item strings with these words.
constexpr std::string_view forbidden_names[] = {"MaterialItem", "MaterialItem2", "MaterialItem3", "NodeItem",
                                                "node",         "CraftItem",     "craft",         "MBOItem",
                                                "ToolItem",     "tool"};

// Compares whole words, with case: "tool" is refused, while "Tool" and "default:tool" pass.
bool is_forbidden(std::string_view name) {
  return std::find(std::begin(forbidden_names), std::end(forbidden_names), name) != std::end(forbidden_names);
}

void check_alias_name(std::string_view name) {
  if (is_forbidden(name)) throw Error(cat("Unable to register alias: Name is forbidden: ", name));
}

// Spelled out as ASCII ranges, so the answer doesn't hang on the locale. A colon or a byte of an
// accented UTF-8 letter is refused.
bool is_name_character(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

void complete_node(NodeDef& def, const Log& log) {
  // A box given in the definition wins. Otherwise a nodebox node borrows its drawn shape, and a
  // fence gets a post a quarter of a node thick (-1/8 to 1/8) and a full node high.
  if (!def.selection_box && def.drawtype == DrawType::nodebox) def.selection_box = def.node_box;
  if (!def.selection_box && def.drawtype == DrawType::fencelike) {
    def.selection_box = FixedBoxes{{{{-1 / 8.0, -0.5, -1 / 8.0}, {1 / 8.0, 0.5, 1 / 8.0}}}};
  }
  if (def.light_source > light_max) {
    def.light_source = light_max;
    log.warning("Node 'light_source' value exceeds maximum, limiting to maximum: ", def.name);
  }
  // Overrides any `paramtype2` that the definition gave.
  if (def.liquid.type == LiquidType::flowing) def.paramtype2 = ParamType2::flowingliquid;
}

NodeDef empty_space(std::string description, const std::string& image) {
  return {
      .description = std::move(description),
      .groups = {{"not_in_creative_inventory", 1}},
      .inventory_image = image,
      .wield_image = image,
      .drawtype = DrawType::airlike,
      .walkable = false,
      .pointable = false,
      .diggable = false,
      .buildable_to = true,
      .drop = "",
  };
}

}  // namespace

Registry::Registry(Engine& engine) : engine(engine) {
  for (const std::string_view name : forbidden_names) engine.types.add_alias(name, "");
}

void Registry::load_module(std::string_view name, const std::function<void()>& load) {
  const ModuleScope running(engine.log, name);
  loading_module_ = name;
  module_names_.push_back(name);
  // `load` must register its items and entities before it returns: later their names would be
  // checked against `no_module` and fail unless they begin with a colon.
  load();
  loading_module_ = no_module;
}

void Registry::register_builtin_types() {
  // The three actions are copied here, so they must be assigned before this runs, and wrapping one
  // afterwards doesn't reach this item.
  register_item(":unknown", {
                                .description = "Unknown Item",
                                .groups = {{"not_in_creative_inventory", 1}},
                                .inventory_image = "unknown_item.png",
                                .on_place = [place = item_place](const Use& use) { return place(use, {}); },
                                .on_secondary_use = item_secondary_use,
                                .on_drop = item_drop,
                            });

  NodeDef air = empty_space("Air", "blank.png");
  air.carries_light = air.sunlight_propagates = air.floodable = true;
  register_node(":air", std::move(air));
  register_node(":ignore", empty_space("Ignore (you hacker you!)", "ignore.png"));

  register_item(":", {.groups = {{"not_in_creative_inventory", 1}}});
}

std::string Registry::checked_name(std::string_view name) const {
  // After a leading colon the rest is taken as it is, with no check of prefix or characters.
  if (name.starts_with(':')) return std::string(name.substr(1));

  const std::string prefix = cat(loading_module_, ':');
  const auto fault = [name](std::string_view what) {
    return Error(cat("Name ", name, " does not follow naming conventions: ", what));
  };
  // While module "default" loads, the prefix is "default:". Then "default:dirt" passes,
  // "stone:dirt" is refused here, and "default:a:b" is refused below for its second colon.
  if (loading_module_ == no_module || !name.starts_with(prefix)) {
    throw fault(cat('"', prefix, R"(" or ":" prefix required)"));
  }
  if (!std::all_of(name.begin() + prefix.size(), name.end(), is_name_character)) {
    throw fault("contains unallowed characters");
  }
  return std::string(name);
}

void Registry::register_item(std::string_view name, ItemDef def) {
  def.name = checked_name(name);
  // Only a name given with a leading colon can fail here, such as ":tool", because a prefixed name
  // contains a colon and no forbidden word does.
  if (is_forbidden(def.name)) throw Error(cat("Unable to register item: Name is forbidden: ", def.name));

  if (def.kind == ItemKind::node) complete_node(def, engine.log);
  add_default_handlers(def);
  // Comes after the name and kind are set, as it chooses by kind and its recipes refer to the item
  // by name.
  apply_legacy_fields(def);
  def.mod_origin = loading_module_;
  def.registered = true;
  engine.types.add(std::move(def));
}

void Registry::register_node(std::string_view name, NodeDef def) {
  def.kind = ItemKind::node;
  register_item(name, std::move(def));
}

void Registry::register_craftitem(std::string_view name, ItemDef def) {
  def.kind = ItemKind::craft;
  register_item(name, std::move(def));
}

void Registry::register_tool(std::string_view name, ItemDef def) {
  def.kind = ItemKind::tool;
  def.stack_max = 1;
  register_item(name, std::move(def));
}

// Fills only the handlers that are empty. The lambdas capture `this` and look up the action at
// each call, so replacing `item_place` or another later also changes items already registered. The
// registry must therefore live as long as these handlers can be called.
void Registry::add_default_handlers(ItemDef& def) {
  if (!def.on_place) def.on_place = [this](const Use& use) { return item_place(use, {}); };
  if (!def.on_drop && def.kind != ItemKind::none) {
    def.on_drop = [this](const ItemStack& stack, const ObjectRef& dropper, Vec3 pos) {
      return item_drop(stack, dropper, pos);
    };
  }
  if (def.kind == ItemKind::node) {
    if (!def.on_punch) def.on_punch = [this](const NodePunch& punch) { node_punch(punch); };
    if (!def.on_dig) def.on_dig = [this](const Dig& dig) { return node_dig(dig); };
  } else if (!def.on_secondary_use) {
    def.on_secondary_use = [this](const Use& use) { return item_secondary_use(use); };
  }
}

void Registry::apply_legacy_fields(ItemDef& def) {
  const auto* legacy = def.extension<LegacyFields>();
  if (!legacy) return;

  const bool is_tool = def.kind == ItemKind::tool;
  if ((is_tool || def.kind == ItemKind::craft) && def.inventory_image.empty())
    def.inventory_image = legacy->image;

  const bool has_abilities = legacy->full_punch_interval || legacy->basetime || legacy->basedurability ||
                             legacy->time_weights || legacy->durability_weights;
  // Capabilities written in the present form win, and the old fields are then ignored.
  if (is_tool && has_abilities && !def.tool_capabilities) {
    def.tool_capabilities = ToolCapabilities{};
    if (legacy->full_punch_interval)
      def.tool_capabilities->full_punch_interval = *legacy->full_punch_interval;
  }

  if (!legacy->cookresult.empty())
    engine.recipes.add_cooking({legacy->cookresult, def.name, legacy->cooktime});
  // An absent burn time compares as less than 0 and adds no fuel, while a burn time of 0 does add
  // one.
  if (legacy->burntime >= 0) engine.recipes.add_fuel({def.name, *legacy->burntime});
}

void Registry::unregister_item(std::string_view name) {
  if (!engine.types.find(name)) {
    engine.log.warning("Not unregistering item ", name, " because it doesn't exist.");
    return;
  }
  engine.types.remove(name);
}

void Registry::override_item(std::string_view name, const std::function<void(ItemDef&)>& change) {
  const ItemDef* before = engine.types.find(name);
  if (!before) throw Error(cat("Attempt to override non-existent item ", name));

  // `change` works on a copy, so a throw from it or from the checks below leaves the registered
  // definition as it was.
  ItemDef def = *before;
  change(def);
  if (def.name != before->name)
    throw Error(cat("Attempt to redefine name of ", name, " to \"", def.name, '"'));
  if (def.kind != before->kind) {
    throw Error(cat("Attempt to redefine type of ", name, " to \"", to_string(def.kind), '"'));
  }
  // Goes straight to the type table. The steps of `register_item` don't run again, so legacy
  // recipes aren't added twice, and a handler that `change` empties stays empty.
  engine.types.add(std::move(def));
}

void Registry::register_alias(std::string_view name, std::string_view target) {
  check_alias_name(name);
  if (engine.types.find(name)) {
    engine.log.warning("Not registering alias, item with same name is already defined: ", name, " -> ",
                       target);
    return;
  }
  engine.types.add_alias(name, target);
}

// Unlike in `register_alias`, an existing item gives way: it is removed before the alias takes its
// name.
void Registry::register_alias_force(std::string_view name, std::string_view target) {
  check_alias_name(name);
  if (engine.types.find(name)) {
    unregister_item(name);
    engine.log.info("Removed item ", name, " while attempting to force add an alias");
  }
  engine.types.add_alias(name, target);
}

void Registry::register_entity(std::string_view name, EntityDef def) {
  def.name = checked_name(name);
  def.mod_origin = loading_module_;
  engine.objects.add_entity_type(std::move(def));
}

void Registry::register_abm(PeriodicAction action) {
  action.mod_origin = loading_module_;
  engine.map.add_periodic_action(std::move(action));
}

void Registry::register_lbm(LoadAction action) {
  // Only checked: worlds remember the action under its name as given, a leading colon included.
  checked_name(action.name);
  action.mod_origin = loading_module_;
  engine.map.add_load_action(std::move(action));
}

void Registry::register_chatcommand(std::string_view name, ChatCommand command) {
  command.mod_origin = loading_module_;
  engine.chat_commands.add(name, std::move(command));
}

}  // namespace loam
