#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/settings.h"
#include "engine/map/map.h"

namespace loam {

struct NodeChange {
  NodePos pos;
  /// Such as "player:ann".
  std::string actor;
  std::string old_node, new_node;
  /// By the wall clock.
  std::int64_t time = 0;
};

struct RevertReport {
  bool success = true;
  std::vector<std::string> log;
};

/// Who changed which node, recorded while the setting "enable_rollback_recording" is on.
class Rollback : public Saveable {
 public:
  Rollback(const ItemTypes& types, Map& map, const Database& database, const Settings& settings,
           const Clock& clock);

  bool is_enabled() const;
  /// The newest first.
  std::vector<NodeChange> changes_near(NodePos pos, int range, std::int64_t seconds, int limit) const;
  /// Undoes the actor's changes of the last seconds, the newest first, and strikes them from the log.
  /// A node that somebody else has changed since is left alone, which counts as a failure.
  RevertReport revert(std::string_view actor, std::int64_t seconds);

  // The rest is for the server.

  /// While it lives, node changes are put down to the actor; to nobody when that is empty.
  class Blame {
   public:
    Blame(Rollback& rollback, std::string actor);
    Blame(const Blame&) = delete;
    ~Blame();

   private:
    Rollback& rollback_;
    std::string outer_actor_;
    std::uint64_t first_serial_;
  };

  void node_changing(NodePos pos, Node old_node, Node new_node);
  void write_changes(Database::Transaction& transaction) override;
  void changes_saved() override;

 private:
  struct Entry {
    Value to_value() const;
    static std::optional<Entry> from_value(const Value& saved, const ItemTypes& types);

    NodeChange change;
    int old_param2 = 0;
    Metadata old_metadata;
    std::optional<NodeTimer> old_timer;
    /// The inventory lived through the change, so undoing it must not turn back what was put in or taken out.
    bool kept_lists = false;
  };

  void set_actor(std::string actor);
  /// The newest first, for as long as `visit` gives true.
  void visit_recent(std::int64_t seconds,
                    const std::function<bool(std::uint64_t, const Entry&)>& visit) const;
  bool undo(const Entry& entry);

  const ItemTypes& types_;
  Map& map_;
  const Database& database_;
  const Settings& settings_;
  const Clock& clock_;
  std::string actor_;
  std::uint64_t next_serial_ = 0;
  std::map<std::uint64_t, Entry> unsaved_;
  std::set<std::uint64_t> struck_;
};

}  // namespace loam
