#pragma once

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

/// Some node types, tested by content id. Made by `ItemTypes::node_set`; it follows later registrations.
class NodeSet {
 public:
  bool contains(ContentId id) const;
  bool contains(Node node) const { return contains(node.id); }

 private:
  friend class ItemTypes;

  void catch_up() const;

  const ItemTypes* types_ = nullptr;
  std::vector<std::string> names_;
  mutable std::uint32_t revision_ = 0;
  mutable std::vector<std::uint8_t> members_;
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
  const NodeDef& def(ContentId id) const { return *defs_[static_cast<std::size_t>(id)]; }
  const NodeDef& def(Node node) const { return def(node.id); }
  const std::string& name(Node node) const { return def(node).name; }
  const NodeTraits& traits(ContentId id) const { return traits_[static_cast<std::size_t>(id)]; }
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

inline bool NodeSet::contains(ContentId id) const {
  if (!types_) return false;
  if (revision_ != types_->revision()) catch_up();
  return members_[static_cast<std::size_t>(id)];
}

}  // namespace loam
