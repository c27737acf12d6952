#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builtin/game/mapgen_records.h"
#include "engine/server/engine.h"

namespace loam {

/// The older ways of writing a definition, kept in its `extensions` and turned into the present ones.
struct LegacyFields {
  std::string image;
  std::string cookresult;
  double cooktime = 3;
  std::optional<double> burntime;
  /// Any of these gives a tool capabilities. The dig rules of today read only the interval.
  std::optional<double> full_punch_interval, basetime, basedurability;
  /// By weight, crackiness, crumbliness and cuttability.
  std::optional<std::array<double, 4>> time_weights, durability_weights;
};

/// The front door for content. A name is "module:name", or begins with ":" to lie in any namespace.
/// A bad registration throws `Error`, which stops the loading. What is registered is read from the engine:
/// `types.find`, `types.find_node`, `types.alias_target`, `objects.entity_type`.
class Registry {
 public:
  explicit Registry(Engine& engine);
  Registry(const Registry&) = delete;

  /// What is registered while `load` runs belongs to that module. The name lives as long as the program.
  void load_module(std::string_view name, const std::function<void()>& load);
  std::string_view loading_module() const { return loading_module_; }
  /// Those loaded so far, in order.
  const std::vector<std::string_view>& module_names() const { return module_names_; }

  /// Of the kind that the definition names. Handlers that it leaves out become the item actions below.
  void register_item(std::string_view name, ItemDef def);
  void register_node(std::string_view name, NodeDef def);
  void register_craftitem(std::string_view name, ItemDef def);
  void register_tool(std::string_view name, ItemDef def);
  void unregister_item(std::string_view name);
  /// `change` may alter anything but the name and the kind.
  void override_item(std::string_view name, const std::function<void(ItemDef&)>& change);

  /// Warns and does nothing when the name already leads to an item.
  void register_alias(std::string_view name, std::string_view target);
  void register_alias_force(std::string_view name, std::string_view target);

  void register_entity(std::string_view name, EntityDef def);
  /// Each entity is a `T`, made from references to `owners`.
  template <typename T, typename... Owners>
  void register_entity(std::string_view name, ObjectProperties properties, Owners&... owners) {
    register_entity(name, {std::move(properties), [&owners...] { return std::make_unique<T>(owners...); }});
  }

  void register_abm(PeriodicAction action);
  void register_lbm(LoadAction action);
  void register_chatcommand(std::string_view name, ChatCommand command);

  /// Each gives the definition's number: its place in the list of those registered since the last clearing.
  int register_biome(BiomeDef def) { return engine.mapgen.add_biome(std::move(def)); }
  int register_ore(OreDef def) { return engine.mapgen.add_ore(std::move(def)); }
  int register_decoration(DecorationDef def) { return engine.mapgen.add_decoration(std::move(def)); }
  void clear_registered_biomes() { engine.mapgen.clear_biomes(); }
  void clear_registered_ores() { engine.mapgen.clear_ores(); }
  void clear_registered_decorations() { engine.mapgen.clear_decorations(); }
  MapgenRecords<BiomeDef> registered_biomes() const { return mapgen_records(engine.mapgen.biomes()); }
  MapgenRecords<OreDef> registered_ores() const { return mapgen_records(engine.mapgen.ores()); }
  MapgenRecords<DecorationDef> registered_decorations() const {
    return mapgen_records(engine.mapgen.decorations());
  }

  // The item actions. Every caller goes through these, so a module that wraps one changes it everywhere.
  std::function<NewWielded(const Use&, std::optional<int> param2)> item_place;
  UseHandler item_secondary_use;
  /// Drops the whole stack and gives the empty one; gives nothing when it could not be dropped.
  std::function<NewWielded(const ItemStack&, const ObjectRef& dropper, Vec3 pos)> item_drop;
  std::function<void(const NodePunch&)> node_punch;
  std::function<bool(const Dig&)> node_dig;

  Engine& engine;

 protected:
  void register_builtin_types();

 private:
  std::string checked_name(std::string_view name) const;
  void add_default_handlers(ItemDef& def);
  void apply_legacy_fields(ItemDef& def);

  std::string_view loading_module_ = no_module;
  std::vector<std::string_view> module_names_;
};

}  // namespace loam
