/*
 * Spreads and drains liquids through a queue of disturbed positions, worked off in rounds timed by
 * the game clock. Each queued cell is compared with what its neighbours give it, and a cell that
 * differs is rewritten through `Map::set`, which reports back to `node_changed` and so disturbs
 * the cells around it. A mark in the block's extras goes with each queued cell: it keeps the cell
 * from being queued twice by `disturb`, and lets `block_loaded` rebuild the queue.
 */
#include "engine/map/liquids.h"

#include "engine/map/map.h"

namespace loam {
namespace {

/// A liquid advances one node in as many rounds as its viscosity says.
constexpr double rounds_per_second = 4;
// A longer round goes on in later steps: 10000 cells take three, with 4096, 4096 and 1808.
constexpr int most_cells_per_step = 4096;
constexpr int sources_needed_to_renew = 2;

}  // namespace

void Liquids::node_changed(MapCell cell, Node old_node) {
  const Node node = cell.node();
  const bool liquid_changed = is_liquid(node) || is_liquid(old_node);
  // Stone replaced by air counts although neither is liquid, because water beside it can now flow
  // in.
  if (!liquid_changed && is_floodable(node) == is_floodable(old_node)) return;

  bool is_wet = liquid_changed;
  for (const BlockSide side : all_sides) is_wet = is_wet || is_liquid(store_.beside(cell, side).node());
  if (is_wet) disturb_around(cell);
}

void Liquids::disturb_around(MapCell cell) {
  disturb(cell);
  for (const BlockSide side : all_sides) disturb(store_.beside(cell, side));

  // Whether the liquid above spreads or falls depends on this cell.
  if (const MapCell above = store_.beside(cell, side_up); types_.traits(above.node().id).liquid_flowing) {
    // `level_given_by` looks at the node below the giver. If this cell was dug out, the flow above
    // stops feeding its four level neighbours, so they must be worked out anew.
    for (const BlockSide side : level_sides) disturb(store_.beside(above, side));
  }
}

void Liquids::block_loaded(Block& block) {
  if (!block.extras() || block.extras()->unsettled.none()) return;
  for (int index = 0; index < block_volume; ++index) {
    // Queued directly, because `disturb` passes over a cell whose mark is already set.
    if (block.extras()->unsettled[index]) disturbed_.push_back(block.pos_of(index));
  }
}

void Liquids::block_generated(Block& block) {
  for (const BlockSide side : all_sides) {
    const Block* other = block.neighbours[side];
    // A neighbour that can hold no flowing liquid is skipped, even if it has sources at the
    // border.
    if (!other || !other->may_hold([&](ContentId id) { return types_.traits(id).liquid_flowing; })) continue;
    for (int n = 0; n < block_area; ++n) {
      const MapCell cell{&block, face_cell(side, n)};
      if (is_liquid((*other)[index_across(cell.index, side)])) disturb_around(cell);
    }
  }
}

void Liquids::step() {
  // The small addition keeps a product that falls just short of a whole number from being cut down
  // to the beat before. At 2.5 seconds the beat is 10.
  const auto beat = static_cast<std::int64_t>(clock_.game_time() * rounds_per_second + 1e-6);
  if (left_in_round_ == 0 && beat != last_beat_) {
    last_beat_ = beat;
    ++round_;
    // The length is fixed here, so cells queued while the round runs wait for the next one.
    // Otherwise a liquid could run many nodes in a single round.
    left_in_round_ = disturbed_.size();
  }
  for (int done = 0; done < most_cells_per_step && left_in_round_ > 0; ++done) {
    const NodePos pos = disturbed_.front();
    disturbed_.pop_front();
    --left_in_round_;
    update(pos);
  }
}

bool Liquids::is_liquid(Node node) const {
  const NodeTraits traits = types_.traits(node.id);
  return traits.liquid_source || traits.liquid_flowing;
}

bool Liquids::is_floodable(Node node) const {
  return node.is_air() || (types_.traits(node.id).floodable && !is_liquid(node));
}

bool Liquids::can_change(Node node) const {
  // Sources are left out: flow never changes them.
  return is_floodable(node) || types_.traits(node.id).liquid_flowing;
}

Liquids::Kind Liquids::kind_of(Node liquid) {
  Kind& kind = kinds_[liquid.id];
  // A `flowing` of `ignore` marks an entry that has not been filled yet.
  if (kind.flowing == ContentId::ignore) {
    const Liquid& def = types_.def(liquid).liquid;
    // Asking for an id can add one, which moves the entries of the cache.
    const auto id_of = [&](const std::string& name) { return name.empty() ? liquid.id : types_.id(name); };
    // A range of 3 gives a lowest level of 5, so the liquid flows at 7, 6 and 5. The viscosity is
    // at least 1 because `update` divides by it.
    Kind learnt{.source = id_of(def.source),
                .flowing = id_of(def.flowing),
                .lowest_level = std::max(0, highest_flow_level + 1 - def.range),
                .viscosity = std::max(1, def.viscosity),
                .renewable = def.renewable};
    // A source without a flowing form stays where it is.
    if (!types_.traits(learnt.flowing).liquid_flowing) learnt.lowest_level = highest_flow_level + 1;
    // Looked up afresh, since `kind` may no longer refer to the entry.
    kinds_[liquid.id] = learnt;
    return learnt;
  }
  return kind;
}

void Liquids::disturb(MapCell cell) {
  if (!cell || !can_change(cell.node())) return;
  auto unsettled = cell.block->make_extras().unsettled[cell.index];
  if (unsettled) return;
  unsettled = true;
  // The mark is stored with the block, so setting it calls for a save.
  store_.mark_changed(*cell.block);
  disturbed_.push_back(cell.pos());
}

void Liquids::update(NodePos pos) {
  const MapCell cell = store_.load_cell(pos);
  // A position can be in the queue twice, when its block was loaded again while an earlier entry
  // was still waiting. The first to settle it clears the mark, and the other ends here.
  if (!cell || !cell.block->extras() || !cell.block->extras()->unsettled[cell.index]) return;
  const Node node = cell.node();
  const Node due = can_change(node) ? due_at(cell) : node;
  const bool stays = due.id == node.id && due.param2 == node.param2;
  // With a viscosity of 7 the cell changes only in rounds divisible by 7; until then it goes to
  // the back of the queue with its mark still set. A cell that is drying up has no liquid due, so
  // the old liquid's viscosity counts.
  if (!stays && round_ % kind_of(is_liquid(due) ? due : node).viscosity != 0) {
    disturbed_.push_back(pos);
    return;
  }
  // Cleared before `flood`, whose change disturbs this same cell again. With the mark still set,
  // `disturb` would drop it and the flow would stop.
  cell.block->extras()->unsettled[cell.index] = false;
  store_.mark_changed(*cell.block);
  if (!stays) flood(pos, node, due);
}

Node Liquids::due_at(MapCell cell) {
  const Node node = cell.node();
  const bool is_dry = !is_liquid(node);
  Kind best;
  int best_level = -1;
  const auto consider = [&](Node giver, int level) {
    const Kind kind = kind_of(giver);
    // On a tie the first giver stays, so liquid from above wins over a source beside the cell. A
    // dry cell takes any liquid, a flowing one only its own kind.
    if (level <= best_level || level < kind.lowest_level || (!is_dry && kind.flowing != node.id)) return;
    best = kind;
    best_level = level;
  };
  if (const Node above = store_.beside(cell, side_up).node(); is_liquid(above)) {
    consider(above, highest_flow_level);
  }
  for (const BlockSide side : level_sides) {
    const MapCell neighbour = store_.beside(cell, side);
    if (is_liquid(neighbour.node())) consider(neighbour.node(), level_given_by(neighbour));
  }
  // Nothing reaches the cell: a dry node stays as it is, and flowing liquid goes.
  if (best_level < 0) return is_dry ? node : Node{};
  if (renews(cell, best)) return {best.source};
  return {best.flowing, 0, static_cast<std::uint8_t>(best_level)};
}

// Flowing liquid that can go down does not also go sideways.
int Liquids::level_given_by(MapCell neighbour) {
  const Node node = neighbour.node();
  if (types_.traits(node.id).liquid_source) return highest_flow_level;
  const Node below = store_.beside(neighbour, side_down).node();
  // Level 5 on stone gives 4. Where the land below is not loaded, the liquid counts as falling and
  // gives nothing sideways.
  return below.is_ignore() || is_floodable(below) || below.id == node.id ? -1 : flow_level(node) - 1;
}

bool Liquids::renews(MapCell cell, const Kind& kind) {
  if (!kind.renewable) return false;
  int sources = 0;
  for (const BlockSide side : level_sides) sources += store_.beside(cell, side).node().id == kind.source;
  // The cell must also rest on something that flow cannot change, such as stone or a source, so no
  // sources form in mid-air.
  return sources >= sources_needed_to_renew && !can_change(store_.beside(cell, side_down).node());
}

void Liquids::flood(NodePos pos, Node old_node, Node liquid) {
  if (const NodeDef& def = types_.def(old_node); def.on_flood && !is_liquid(old_node)) {
    const ModuleScope running(log_, def.mod_origin);
    // A handler that returns true keeps the node. It may also have put something else there, so
    // the position is read again before the liquid goes in.
    if (def.on_flood(pos, old_node, liquid) || !can_change(map_.get(pos))) return;
  }
  map_.set(pos, liquid);
}

}  // namespace loam
