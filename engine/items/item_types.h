#pragma once

#include <cassert>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/items/item_def.h"

namespace loam {

class ItemTypes;

/// What is worked out of each node type when it is first needed, kept by content id. All of it is forgotten
/// when the type table changes, so nothing kept outlives the definition that it came from.
template <typename Value>
class TypeCache {
 public:
  explicit TypeCache(const ItemTypes& types) : types_(&types) {}

  /// The type's entry as it was left since the table last changed, at first a `Value{}` for the caller to
  /// fill in. Valid until the next call.
  Value& operator[](ContentId id) const;

 private:
  const ItemTypes* types_;
  mutable std::uint32_t revision_ = 0;
  mutable std::vector<Value> known_;
};

/// Some node types, tested by content id. Made by `ItemTypes::node_set`; it follows later registrations.
class NodeSet {
 public:
  NodeSet(const ItemTypes& types, std::vector<std::string> names)
      : types_(types), names_(std::move(names)), members_(types) {}

  bool contains(ContentId id) const {
    Membership& member = members_[id];
    if (member == Membership::unknown) member = learn(id);
    return member == Membership::member;
  }
  bool contains(Node node) const { return contains(node.id); }

 private:
  enum class Membership : std::uint8_t { unknown, member, other };

  Membership learn(ContentId id) const;

  const ItemTypes& types_;
  std::vector<std::string> names_;
  TypeCache<Membership> members_;
};

/// The little that light, liquids and movement ask of every node, packed so that the table stays in the
/// cache.
struct NodeTraits {
  bool registered : 1;
  bool walkable : 1;
  /// Walkable, and collides as the whole cell.
  bool solid_cube : 1;
  bool climbable : 1;
  bool carries_light : 1;
  bool sunlight_propagates : 1;
  bool floodable : 1;
  bool buildable_to : 1;
  bool is_ground_content : 1;
  bool liquid_source : 1;
  bool liquid_flowing : 1;
  std::uint8_t light_source : 4;
};

/// The table of item types. A record keeps its address for as long as the table lives, also when it is
/// replaced. Lookups follow an alias one step. Modules register through the built-in layer, which applies the
/// name rules.
class ItemTypes {
 public:
  ItemTypes();
  ItemTypes(const ItemTypes&) = delete;
  ~ItemTypes();

  /// Enters the record under its name, in place of an earlier type or alias of that name.
  const ItemDef& add(ItemDef def);
  void remove(std::string_view name);
  void add_alias(std::string_view name, std::string_view target);

  const ItemDef* find(std::string_view name) const;
  /// Only a type of that kind.
  const ItemDef* find(std::string_view name, ItemKind kind) const;
  const NodeDef* find_node(std::string_view name) const { return find(name, ItemKind::node); }
  std::optional<std::string_view> alias_target(std::string_view name) const;
  /// The alias's target, or the name itself.
  std::string_view resolve(std::string_view name) const;
  /// 0 for a name that is not registered.
  int group(std::string_view name, std::string_view group_name) const;

  /// In the order of their first registration.
  std::vector<const ItemDef*> all() const;
  /// Sorted.
  std::vector<std::string> alias_names() const;
  /// Grows with every change of the table, for those who keep something derived from it.
  std::uint32_t revision() const { return revision_; }

  /// A name that is not registered gets an id too, and keeps it should it be registered later.
  ContentId id(std::string_view name) const;
  Node node(std::string_view name, int param2 = 0) const {
    return {id(name), 0, static_cast<std::uint8_t>(param2)};
  }
  /// For a type that is not registered: the default node under that name, with `registered` false.
  const NodeDef& def(ContentId id) const {
    assert(static_cast<std::size_t>(id) < defs_.size() && "a content id is given out by this table");
    return *defs_[static_cast<std::size_t>(id)];
  }
  const NodeDef& def(Node node) const { return def(node.id); }
  const std::string& name(Node node) const { return def(node).name; }
  const NodeTraits& traits(ContentId id) const {
    assert(static_cast<std::size_t>(id) < traits_.size() && "a content id is given out by this table");
    return traits_[static_cast<std::size_t>(id)];
  }
  /// Every id is below this.
  std::size_t id_count() const { return defs_.size(); }

  /// From node names and "group:NAME" entries. The set lives as long as the table: keep it, and test it
  /// often.
  const NodeSet& node_set(std::span<const std::string> names) const;
  const NodeSet& node_set(std::initializer_list<std::string_view> names) const;
  /// The same for one name, found again without a key being built for it.
  const NodeSet& node_set(std::string_view name_or_group) const;

  /// From an item string such as "default:torch 8"; empty when the text is malformed.
  ItemStack stack(std::string_view item_string) const;
  ItemStack stack(std::string_view name, int count) const;

 private:
  struct Entry;
  struct Index;

  ContentId id_of(Entry& entry) const;
  void publish(ContentId id) const;
  void changed(const Entry& entry);

  std::unique_ptr<Index> index_;
  // By content id. They grow when a new name is asked for its id, and never move.
  mutable std::vector<const NodeDef*> defs_;
  mutable std::vector<NodeTraits> traits_;
  mutable std::uint32_t revision_ = 1;
};

template <typename Value>
Value& TypeCache<Value>::operator[](ContentId id) const {
  if (revision_ != types_->revision()) {
    revision_ = types_->revision();
    known_.clear();
    known_.resize(types_->id_count());
  }
  const auto index = static_cast<std::size_t>(id);
  assert(index < types_->id_count() && "a content id is given out by its table");
  if (index >= known_.size()) known_.resize(std::max(index + 1, types_->id_count()));
  return known_[index];
}

}  // namespace loam
