// A map with nothing around it: a few node types, and land that the test makes up.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/map/map.h"

namespace loam {

// Serves as both the chunk source and the listener of its own Map, so tests can shape the land
// through terrain and read what happened from the counters and sets. Blocks change state through
// step, or at once through stand_at.
class BareMap : ChunkSource, MapListener {
 public:
  static constexpr double step_length = 0.05;

  BareMap() {
    add_node("stone", {.groups = {{"rock", 1}}});
    add_node("glass", {.carries_light = true, .sunlight_propagates = true});
    add_node("leaves", {.carries_light = true});
    add_node("torch", {.carries_light = true, .sunlight_propagates = true, .light_source = 12});
    add_node("glowstone", {.light_source = 9});
    add_liquid("water", {.viscosity = 1});
    add_liquid("river", {.viscosity = 1, .renewable = false, .range = 2});
    add_liquid("lava", {.viscosity = 7, .renewable = false});
    open();
  }

  // Adding a name a second time redefines it, which the light tests use to make stored light
  // outdated.
  void add_node(std::string name, NodeDef def = {}) {
    def.name = std::move(name);
    def.kind = ItemKind::node;
    types.add(std::move(def));
  }

  Map* operator->() const { return map.get(); }
  // Emerges the box first, so that the writes land in loaded blocks. The name need not be
  // registered: tests also store names that no type has.
  void fill(const Box& box, std::string_view name) const {
    map->emerge_now(box);
    const Node node = types.node(name);
    for (const NodePos pos : box) map->set(pos, node);
  }
  void set(NodePos pos, std::string_view name) const { fill({pos, pos}, name); }
  // Replaces the earlier viewpoints and activates without waiting for a step.
  void stand_at(BlockPos block, int range = 0) const {
    map->set_viewpoints({&block, 1}, range);
    map->activate_now();
  }

  // The clock moves first, so the map already sees the new time during its step.
  void step() {
    clock.advance(step_length);
    map->step(step_length);
  }
  void wait(double seconds) {
    // Rounding keeps a step that division would lose: 0.95 / 0.05 may come out just below 19.
    for (int steps = round_half_up(seconds / step_length); steps > 0; --steps) step();
  }
  // The map is told that its changes are saved only after the commit. Told earlier, it could let
  // go of blocks that are not stored yet.
  void save() const {
    Database::Transaction transaction(*database);
    map->write_changes(transaction);
    transaction.commit();
    map->changes_saved();
  }
  /// Actions have to be added again afterwards.
  void restart() {
    // The save comes first because the new map knows the land only from the database.
    save();
    open();
  }

  ItemTypes types;
  std::unique_ptr<Database> database = Database::in_memory();
  Clock clock;
  Random random{1};
  std::vector<std::string> logged;
  Log log{[this](LogLevel, std::string_view line) { logged.emplace_back(line); }};
  // Declared after the types, database, clock, random and log that it refers to, so it is
  // destroyed before them.
  std::unique_ptr<Map> map;

  /// Changes a chunk that starts out as sunlit air.
  std::function<void(Chunk&)> terrain;
  int chunks_generated = 0;
  std::set<BlockPos> active, deleted;

 private:
  void open() {
    active.clear();
    // The new map is constructed before reset destroys the old one, so both exist for a moment.
    map.reset(new Map(types, *database, *this, *this, clock, random, log));
  }
  // Registers a source and a flowing node that name each other and differ in their liquid type.
  void add_liquid(const std::string& name, Liquid liquid) {
    liquid.source = name;
    liquid.flowing = name + "_flowing";
    liquid.type = LiquidType::source;
    add_node(liquid.source, {.carries_light = true, .liquid = liquid});
    liquid.type = LiquidType::flowing;
    add_node(liquid.flowing, {.carries_light = true, .liquid = liquid});
  }

  // The land starts as uniform air with one sunlit flag for each of the chunk's columns. A terrain
  // that wants single nodes has to reset uniform and fill in nodes.
  void generate(Chunk& chunk) override {
    chunk.uniform = Node{};
    chunk.sunlit.assign(chunk_size * chunk_size, true);
    if (terrain) terrain(chunk);
  }
  void chunk_generated(const ChunkReport&) override { ++chunks_generated; }
  void block_activated(BlockPos block) override { active.insert(block); }
  void block_deactivated(BlockPos block) override { active.erase(block); }
  void block_deleted(BlockPos block) override { deleted.insert(block); }
  void node_changing(NodePos, Node, Node) override {}
};

}  // namespace loam
