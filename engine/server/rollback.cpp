/*
 * Records node changes under the actor that a Blame scope has set, and undoes them on request. New
 * entries wait in `unsaved_` under rising serials, a save turns them into rows, and visit_recent()
 * walks both as one log from the newest back. Reverted entries leave `unsaved_` at once, while
 * those already in rows are remembered in `struck_` until a save erases them.
 */
#include "engine/server/rollback.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace loam {
namespace {

/// Padded, so that the rows sort by age.
std::string row_name(std::uint64_t serial) {
  // The largest 64-bit serial has 20 digits, so the subtraction below cannot wrap. Serial 42
  // becomes eighteen zeros and "42".
  constexpr std::size_t digits = 20;
  const std::string number = std::to_string(serial);
  return std::string(digits - number.size(), '0') + number;
}

std::uint64_t serial_of(std::string_view row) {
  std::uint64_t serial = 0;
  std::from_chars(row.data(), row.data() + row.size(), serial);
  return serial;
}

}  // namespace

Value Rollback::Entry::to_value() const {
  Value saved = Value::record({{"pos", change.pos},
                               {"actor", change.actor},
                               {"old", change.old_node},
                               {"new", change.new_node},
                               {"time", static_cast<double>(change.time)},
                               {"param2", old_param2}});
  // Metadata, timer and kept lists are written only when there is something to tell; from_value()
  // takes their absence as none.
  if (!old_metadata.empty()) saved.set("metadata", old_metadata.to_value());
  if (old_timer)
    saved.set("timer", Value::record({{"timeout", old_timer->timeout}, {"elapsed", old_timer->elapsed}}));
  if (kept_lists) saved.set("kept_lists", true);
  return saved;
}

// Position, actor, both node names and time must be present, or there is no entry; the other
// fields fall back to defaults.
std::optional<Rollback::Entry> Rollback::Entry::from_value(const Value& saved, const ItemTypes& types) {
  constexpr double latest_time = 1e15;
  const auto pos = saved["pos"].node_pos();
  const auto actor = saved["actor"].text(), old_node = saved["old"].text(), new_node = saved["new"].text();
  const auto time = saved["time"].number();
  // The bound keeps huge numbers from the cast to std::int64_t below, which is undefined beyond
  // that type's range. 1e15 is also less than 2^53, so whole numbers up to it pass through a
  // double unchanged.
  if (!pos || !actor || !old_node || !new_node || !time || std::abs(*time) > latest_time) return std::nullopt;

  Entry entry{.change = {*pos, *actor, *old_node, *new_node, static_cast<std::int64_t>(*time)},
              .old_param2 = saved["param2"].integer().value_or(0),
              .old_metadata = Metadata::from_value(saved["metadata"], types),
              .kept_lists = saved["kept_lists"].flag().value_or(false)};
  if (const auto timeout = saved["timer"]["timeout"].number()) {
    entry.old_timer = NodeTimer{*timeout, saved["timer"]["elapsed"].number().value_or(0)};
  }
  return entry;
}

Rollback::Blame::Blame(Rollback& rollback, std::string actor)
    : rollback_(rollback), outer_actor_(rollback.actor_), first_serial_(rollback.next_serial_) {
  // The outer actor was copied in the initializers, before this replaces it. With recording off
  // the actor is empty, so the map is not asked to report.
  rollback_.set_actor(rollback_.is_enabled() ? std::move(actor) : std::string());
}

// Whether an inventory survived can be told only after the change, so the entries made during the
// scope are settled here. Scopes nest: an outer one judges the entries of its inner ones again, by
// the lists at its own end. Entries saved in the meantime are no longer in `unsaved_` and stay as
// they were written.
Rollback::Blame::~Blame() {
  for (auto made = rollback_.unsaved_.lower_bound(first_serial_); made != rollback_.unsaved_.end(); ++made) {
    Entry& entry = made->second;
    const InventoryLists& lists = entry.old_metadata.lists;
    // Equal, non-empty lists before and after mean that the node was changed around its inventory.
    entry.kept_lists = !lists.empty() && lists == rollback_.map_.inventory(entry.change.pos).lists();
  }
  rollback_.set_actor(std::move(outer_actor_));
}

Rollback::Rollback(const ItemTypes& types, Map& map, const Database& database, const Settings& settings,
                   const Clock& clock)
    : types_(types), map_(map), database_(database), settings_(settings), clock_(clock) {
  // The padded names put the highest serial last, so numbering goes on from there: after row 41
  // comes 42. New entries thus stay newer than saved ones.
  if (const auto rows = database_.names(NameTable::rollback); !rows.empty())
    next_serial_ = serial_of(rows.back()) + 1;
}

bool Rollback::is_enabled() const { return settings_.flag("enable_rollback_recording") == true; }

void Rollback::set_actor(std::string actor) {
  actor_ = std::move(actor);
  // Without an actor the map reports nothing, which also keeps changes made for nobody out of the
  // log.
  map_.report_changes(!actor_.empty());
}

// Has to run while the old node's metadata and timer are still in the map, since both are copied
// from there.
void Rollback::node_changing(NodePos pos, Node old_node, Node new_node) {
  unsaved_[next_serial_++] = {
      .change = {pos, actor_, types_.name(old_node), types_.name(new_node), clock_.wall_time()},
      .old_param2 = old_node.param2,
      .old_metadata = map_.meta(pos).copy(),
      .old_timer = map_.timer(pos)};
}

std::vector<NodeChange> Rollback::changes_near(NodePos pos, int range, std::int64_t seconds,
                                               int limit) const {
  // A negative range becomes 0, which leaves the position itself; the upper bound keeps the box
  // arithmetic small.
  const Box area = Box::around(pos, std::clamp(range, 0, 2 * map_limit));
  std::vector<NodeChange> changes;
  visit_recent(seconds, [&](std::uint64_t, const Entry& entry) {
    // Tested before adding, so a limit of 0 gives an empty list.
    if (std::ssize(changes) >= limit) return false;
    if (area.contains(entry.change.pos)) changes.push_back(entry.change);
    return true;
  });
  return changes;
}

RevertReport Rollback::revert(std::string_view actor, std::int64_t seconds) {
  // The undoing itself is put down to nobody; otherwise it would add entries to the log while that
  // is being walked.
  const Blame nobody(*this, {});
  RevertReport report;
  std::map<NodePos, std::string> changed_since;
  std::vector<std::uint64_t> undone;

  visit_recent(seconds, [&](std::uint64_t serial, const Entry& entry) {
    const NodeChange& change = entry.change;
    if (change.actor != actor) {
      // Walking back in time, whatever is found here is later than the actor's changes still to
      // come. An older change by somebody else overwrites a newer one, so the log names whoever
      // changed the node next after the actor. If Ann changes a node at 10 and Bob at 20, Ann's
      // change stays; with the times exchanged, hers is undone and Bob's stays.
      changed_since[change.pos] = change.actor;
    } else if (const auto other = changed_since.find(change.pos); other != changed_since.end()) {
      report.success = false;
      report.log.push_back(cat(change.pos, " is left alone: ", other->second, " has changed it since"));
    } else if (undo(entry)) {
      undone.push_back(serial);
      report.log.push_back(cat(change.pos, ' ', change.new_node, " -> ", change.old_node));
    } else {
      report.success = false;
      report.log.push_back(cat(change.pos, " could not be loaded"));
    }
    return true;
  });

  // Striking waits until the walk is over, because erasing from `unsaved_` during it could
  // invalidate its iterator. A serial not found there belongs to a saved row.
  for (const std::uint64_t serial : undone) {
    if (unsaved_.erase(serial) == 0) struck_.insert(serial);
  }
  return report;
}

bool Rollback::undo(const Entry& entry) {
  const NodePos pos = entry.change.pos;
  // Brings the position into memory, so that the swap has a node to work on.
  map_.emerge_now({pos, pos});
  // No handler runs: what the handlers did at the time has entries of its own.
  if (!map_.swap(pos, types_.node(entry.change.old_node, entry.old_param2))) return false;

  Metadata metadata = entry.old_metadata;
  // Read before replace() below overwrites the metadata: if a kept inventory held 5 items then and
  // holds 3 now, it stays at 3.
  if (entry.kept_lists) metadata.lists = map_.inventory(pos).lists();
  map_.meta(pos).replace(std::move(metadata));
  // A timer of the present node must not run on for the restored one, even when that had none.
  map_.stop_timer(pos);
  if (entry.old_timer) map_.start_timer(pos, entry.old_timer->timeout, entry.old_timer->elapsed);
  return true;
}

// Unsaved entries have higher serials than the saved rows, so they come first. The walk ends at
// the first entry that is too old or for which `visit` gives false.
void Rollback::visit_recent(std::int64_t seconds,
                            const std::function<bool(std::uint64_t, const Entry&)>& visit) const {
  const auto go_on = [&](std::uint64_t serial, const Entry& entry) {
    return clock_.wall_time() - entry.change.time <= seconds && visit(serial, entry);
  };
  for (auto newest = unsaved_.rbegin(); newest != unsaved_.rend(); ++newest) {
    if (!go_on(newest->first, newest->second)) return;
  }
  const std::vector<std::string> rows = database_.names(NameTable::rollback);
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    // A struck row stays in the database until the next save; without this a second revert would
    // undo it again.
    if (struck_.contains(serial_of(*row))) continue;
    const auto saved = deserialize(database_.read(NameTable::rollback, *row).value_or(""));
    const auto entry = Entry::from_value(saved.value_or(Value()), types_);
    // An unreadable row is passed over and does not end the walk.
    if (entry && !go_on(serial_of(*row), *entry)) return;
  }
}

void Rollback::write_changes(Database::Transaction& transaction) {
  for (const auto& [serial, entry] : unsaved_) {
    transaction.write(NameTable::rollback, row_name(serial), serialize(entry.to_value()));
  }
  // Erasing a row takes only its serial; both collections are kept until changes_saved(), so a
  // save that fails can be repeated in full.
  for (const std::uint64_t serial : struck_) transaction.erase(NameTable::rollback, row_name(serial));
}

void Rollback::changes_saved() {
  unsaved_.clear();
  struck_.clear();
}

}  // namespace loam
