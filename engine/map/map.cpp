/*
 * Carries out the map's public calls, mostly by handing them to the parts that do the work. Reads
 * go straight to the block index, while `set` and `swap` both pass through `begin_change` and end
 * in `Parts::write`. Handlers and the listener can change the land in the middle of a call, so
 * cells are looked up after they have run. Saving takes two calls: `write_changes` fills the
 * transaction, and `changes_saved` follows once it has gone through.
 */
#include "engine/map/map.h"

#include "engine/map/map_parts.h"
#include "engine/map/searches.h"

namespace loam {

// `parts_` is declared last in the class, so `types_` and `blocks_` exist by the time `Parts`
// takes references to them.
Map::Map(const ItemTypes& types, Database& database, ChunkSource& generator, MapListener& listener,
         const Clock& clock, Random& random, Log& log)
    : types_(types),
      parts_(std::make_unique<Parts>(*this, database, generator, listener, clock, random, log)) {}

// Defined here because `unique_ptr` needs the full `Parts` to delete it, and the header only
// declares that type.
Map::~Map() = default;

Node Map::get_loading(NodePos pos) {
  parts_->load_for_use(BlockPos::of(pos));
  // Still reads as "ignore" if the block was not stored.
  return get(pos);
}

bool Map::set(NodePos pos, Node node) {
  if (!begin_change(pos, node)) return false;
  // Read after the listener has been told, so that it is the node that stands there now.
  const Node old_node = get(pos);
  const NodeDef& old_def = types_.def(old_node);
  if (old_def.on_destruct) {
    const ModuleScope running(parts_->log, old_def.mod_origin);
    old_def.on_destruct(pos);
  }

  // Looked up only now, because `on_destruct` may have had the block removed; the call then fails
  // although that handler has run. Metadata and timer are cleared after the handler, which can
  // therefore still read them.
  const MapCell cell = parts_->store.find_cell(pos);
  if (!cell) return false;
  parts_->metadata.clear(cell);
  parts_->timers.stop(cell);
  parts_->write(cell, node);

  if (old_def.after_destruct) {
    const ModuleScope running(parts_->log, old_def.mod_origin);
    // The old node is handed over because the position already holds the new one.
    old_def.after_destruct(pos, old_node);
  }
  if (const NodeDef& def = types_.def(node); def.on_construct) {
    const ModuleScope running(parts_->log, def.mod_origin);
    def.on_construct(pos);
  }
  return true;
}

bool Map::set(NodePos pos, std::string_view name, int param2) { return set(pos, types_.node(name, param2)); }

bool Map::swap(NodePos pos, Node node) {
  if (!begin_change(pos, node)) return false;
  parts_->write(parts_->store.find_cell(pos), node);
  return true;
}

bool Map::swap_type(NodePos pos, std::string_view name) {
  return swap(pos, types_.node(name, get(pos).param2));
}

bool Map::begin_change(NodePos pos, Node node) {
  // "ignore" stands for land that is not loaded, so it cannot be placed as a node.
  if (node.is_ignore() || !whole_map.contains(pos) || !is_loaded(pos)) return false;
  // The listener also hears of a change to an equal node, which `Parts::write` then drops.
  if (parts_->reports_changes) parts_->listener.node_changing(pos, get(pos), node);
  return true;
}

void Map::start_timer(NodePos pos, double timeout, double elapsed) {
  parts_->timers.start(parts_->store.find_cell(pos), {timeout, elapsed});
}

void Map::stop_timer(NodePos pos) { parts_->timers.stop(parts_->store.find_cell(pos)); }

std::optional<NodeTimer> Map::timer(NodePos pos) const {
  return parts_->timers.state(parts_->store.find_cell(pos));
}

std::optional<int> Map::light(NodePos pos) const { return light(pos, parts_->clock.time_of_day()); }

std::optional<int> Map::light(NodePos pos, double time_of_day) const {
  if (!is_loaded(pos)) return std::nullopt;
  // Must come before `get`, which gives a copy of the node with the light byte it has at that
  // moment.
  parts_->light.settle();
  return light_at_time(get(pos), time_of_day);
}

std::optional<NodePos> Map::find_near(NodePos centre, int radius, const NodeSet& wanted) const {
  return find_nearest(blocks_, centre, radius, wanted);
}

std::optional<NodePos> Map::find_near(NodePos centre, int radius, std::string_view name_or_group) const {
  return find_near(centre, radius, types_.node_set(name_or_group));
}

std::vector<NodePos> Map::find_in(const Box& box, const NodeSet& wanted) const {
  return find_all(blocks_, box, wanted);
}

std::vector<NodePos> Map::find_in(const Box& box, std::string_view name_or_group) const {
  return find_in(box, types_.node_set(name_or_group));
}

std::vector<NodePos> Map::find_unregistered(const Box& box) const {
  return find_all_unregistered(blocks_, box, types_);
}

void Map::force_load(NodePos pos) {
  parts_->load_for_use(BlockPos::of(pos));
  parts_->active_blocks.force(BlockPos::of(pos));
}

void Map::release_force_load(NodePos pos) { parts_->active_blocks.release(BlockPos::of(pos)); }

void Map::add_periodic_action(PeriodicAction action) { parts_->periodic_actions.add(std::move(action)); }

void Map::add_load_action(LoadAction action) { parts_->load_actions.add(std::move(action)); }

const std::vector<PeriodicAction>& Map::periodic_actions() const { return parts_->periodic_actions.all(); }

const std::vector<LoadAction>& Map::load_actions() const { return parts_->load_actions.all(); }

void Map::set_viewpoints(std::span<const BlockPos> viewpoints, int range) {
  parts_->active_blocks.set_viewpoints(viewpoints, range);
}

void Map::activate_now() { parts_->active_blocks.activate_now(); }

// Light is settled after the timers, periodic actions and liquids, so that one update covers all
// the nodes they changed. It comes before `copy_ahead`, so that blocks are not copied with
// outdated light.
void Map::step(double dtime) {
  const bool has_generated = parts_->active_blocks.step();
  parts_->emerge_queue.step(!has_generated);
  parts_->timers.step();
  parts_->periodic_actions.step(parts_->clock.game_time(), dtime);
  parts_->liquids.step();
  parts_->light.settle();
  parts_->store.copy_ahead();
}

void Map::prepare_save(int steps_to_save) { parts_->store.copy_changed_ahead(steps_to_save); }

void Map::report_changes(bool on) { parts_->reports_changes = on; }

void Map::write_changes(Database::Transaction& transaction) {
  // Settling can alter blocks, so it has to come before the store writes them. The blocks and the
  // list of load action names share one transaction, because the counts in the blocks mean nothing
  // without that list.
  parts_->light.settle();
  parts_->store.write_changes(transaction);
  parts_->load_actions.write_changes(transaction);
  parts_->activity.write_changes(transaction);
}

// Call this only after the transaction has succeeded, since the parts then take their changes as
// stored. The store also lets blocks go here, which needs settled light: `write_changes` has seen
// to that, provided no node changes between the two calls.
void Map::changes_saved() {
  parts_->store.changes_saved();
  parts_->load_actions.changes_saved();
  parts_->activity.changes_saved();
}

}  // namespace loam
