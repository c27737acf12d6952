// The world's nodes, with their metadata, timers, light and liquids.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/box.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/items/item_types.h"
#include "engine/map/block_index.h"
#include "engine/map/chunk.h"
#include "engine/map/metadata.h"
#include "engine/map/node_actions.h"
#include "engine/map/voxel_area.h"
#include "engine/storage/database.h"

namespace loam {

struct NodeTimer {
  double timeout = 0;
  double elapsed = 0;
};

/// What the map tells the server.
class MapListener {
 public:
  virtual ~MapListener() = default;
  /// The chunk can be read and changed like any other land.
  virtual void chunk_generated(const ChunkReport& report) = 0;
  /// Comes before the block's load-time actions and timers run.
  virtual void block_activated(BlockPos block) = 0;
  virtual void block_deactivated(BlockPos block) = 0;
  virtual void block_deleted(BlockPos block) = 0;
  /// Comes before `set`, `swap` or `remove` changes anything, while `Map::report_changes` is on.
  virtual void node_changing(NodePos pos, Node old_node, Node new_node) = 0;
};

/// A position that is not loaded reads as "ignore" and cannot be changed. Only the calls that say so load
/// what they are asked about; light and liquids load the stored blocks that they run into.
class Map : public Saveable {
 public:
  Map(const ItemTypes& types, Database& database, ChunkSource& generator, MapListener& listener,
      const Clock& clock, Random& random, Log& log);
  ~Map() override;

  const ItemTypes& types() const { return types_; }

  /// The node's light byte may lag behind the latest changes: ask `light`.
  Node get(NodePos pos) const { return blocks_.node_at(pos); }
  const NodeDef& def_at(NodePos pos) const { return types_.def(get(pos)); }
  const std::string& name_at(NodePos pos) const { return def_at(pos).name; }
  /// Null where nothing is loaded. For reading many nodes of a block without a lookup for each.
  const Block* loaded_block(BlockPos pos) const { return blocks_.find(pos); }
  /// Grows whenever a node's type or parameter changes, and whenever a block is loaded or let go.
  std::uint64_t land_revision() const { return blocks_.revision(); }
  bool is_loaded(NodePos pos) const { return blocks_.find(BlockPos::of(pos)) != nullptr; }
  /// Loads the block if it is stored, but generates nothing.
  Node get_loading(NodePos pos);

  /// Runs the old node's `on_destruct`, clears metadata and timer, runs `after_destruct`, then the new node's
  /// `on_construct`. False where nothing is loaded.
  bool set(NodePos pos, Node node);
  bool set(NodePos pos, std::string_view name, int param2 = 0);
  bool remove(NodePos pos) { return set(pos, Node{}); }
  /// Runs no handler, and keeps metadata and timer. Costs no light or liquid work when the types agree in
  /// both.
  bool swap(NodePos pos, Node node);
  /// Changes the type alone: `param2` stays too.
  bool swap_type(NodePos pos, std::string_view name);

  MetaRef meta(NodePos pos) { return {*this, pos}; }
  Inventory inventory(NodePos pos) { return meta(pos).inventory(); }

  /// Runs the node's `on_timer` once the time is up, in place of a timer that is running.
  /// Time passes for it in inactive blocks too, but it fires only in active ones.
  void start_timer(NodePos pos, double timeout, double elapsed = 0);
  void stop_timer(NodePos pos);
  std::optional<NodeTimer> timer(NodePos pos) const;

  /// From 0 to 15, at the present time of day or at the given one; nothing where nothing is loaded.
  std::optional<int> light(NodePos pos) const;
  std::optional<int> light(NodePos pos, double time_of_day) const;

  /// Of a leveled node or a liquid; 0 for any other.
  int level(NodePos pos) const;
  int max_level(NodePos pos) const;
  /// Gives the part that did not fit.
  int add_level(NodePos pos, int amount);

  /// The first match in the cube around `centre`, nearer shells first. The centre itself is not looked at.
  std::optional<NodePos> find_near(NodePos centre, int radius, const NodeSet& wanted) const;
  std::optional<NodePos> find_near(NodePos centre, int radius, std::string_view name_or_group) const;
  /// In the order in which a `Box` is walked.
  std::vector<NodePos> find_in(const Box& box, const NodeSet& wanted) const;
  std::vector<NodePos> find_in(const Box& box, std::string_view name_or_group) const;
  /// The nodes whose type is not registered.
  std::vector<NodePos> find_unregistered(const Box& box) const;

  /// Loads the stored blocks that the box touches, but generates nothing.
  VoxelArea read_area(const Box& box);
  /// Swaps in every node that differs, "ignore" aside, and brings light and liquids up to date.
  void write_area(const VoxelArea& area);

  /// Loads or generates what the box touches, at once.
  void emerge_now(const Box& box);
  /// The same, spread over the steps to come. `progress` hears of each block, and how many are still to come.
  void emerge(const Box& box, std::function<void(BlockPos, std::int64_t remaining)> progress);
  /// The blocks will be generated anew. False when some could not be deleted.
  bool delete_area(const Box& box);
  /// False when some block could not be loaded.
  bool fix_light(const Box& box);

  /// Keeps the position's block loaded and active until each call has been matched by a release.
  void force_load(NodePos pos);
  void release_force_load(NodePos pos);
  bool is_active(BlockPos block) const {
    const Block* loaded = blocks_.find(block);
    return loaded && loaded->active;
  }

  void add_periodic_action(PeriodicAction action);
  void add_load_action(LoadAction action);
  const std::vector<PeriodicAction>& periodic_actions() const;
  const std::vector<LoadAction>& load_actions() const;

  // The rest is for the server.

  /// Where the players are. Blocks within `range` of them are active; the land around that is made ready
  /// over the next steps.
  void set_viewpoints(std::span<const BlockPos> viewpoints, int range);
  /// Loads or generates and activates the blocks in range of the viewpoints, at once.
  void activate_now();
  void step(double dtime);
  /// Does a share of the save's work in each of the steps before it.
  void prepare_save(int steps_to_save);
  void report_changes(bool on);
  std::size_t loaded_block_count() const { return blocks_.size(); }

  void write_changes(Database::Transaction& transaction) override;
  /// Also lets go of the blocks that nobody has needed for a while.
  void changes_saved() override;

 private:
  friend class MetaRef;
  struct Parts;

  /// Whether the node can be put there. If so, the listener has heard of it.
  bool begin_change(NodePos pos, Node node);

  const ItemTypes& types_;
  BlockIndex blocks_;
  std::unique_ptr<Parts> parts_;
};

}  // namespace loam
