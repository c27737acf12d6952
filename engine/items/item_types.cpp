/*
 * Keeps one entry for each name that is registered, aliased or asked for its id, and publishes by
 * content id the definition and packed traits that nodes are looked up with. Registering, removing
 * and aliasing end in `changed`, which raises the revision and publishes the affected ids again.
 * `publish` follows the alias, takes the entry's node definition and derives the traits from it.
 * Entries and their records stay at one address until the table is destroyed, so stacks and the id
 * tables can point at them.
 */
#include "engine/items/item_types.h"

#include <algorithm>
#include <deque>
#include <map>
#include <unordered_map>

#include "engine/core/error.h"

namespace loam {
namespace {

constexpr std::size_t max_ids = 1 << 16;
constexpr std::size_t expected_names = 1 << 14;

NodeDef stand_in_for(const std::string& name, ContentId id) {
  return {.name = name, .kind = ItemKind::node, .id = id};
}

NodeDef emptiness(std::string name, bool lets_light_through) {
  return {.drawtype = DrawType::airlike,
          .carries_light = lets_light_through,
          .sunlight_propagates = lets_light_through,
          .walkable = false,
          .pointable = false,
          .diggable = false,
          .buildable_to = true,
          .floodable = lets_light_through,
          .drop = "",
          .name = std::move(name),
          .kind = ItemKind::node};
}

// `solid_cube` needs both the whole-cell shape and `walkable`. The light is clamped before it is
// narrowed: 300 becomes `light_max`, not 44.
NodeTraits traits_of(const NodeDef& def) {
  const NodeShape& shape = def.collision_box ? *def.collision_box : def.node_box;
  return {.registered = def.registered,
          .walkable = def.walkable,
          .solid_cube = def.walkable && std::holds_alternative<WholeNode>(shape),
          .climbable = def.climbable,
          .carries_light = def.carries_light,
          .sunlight_propagates = def.sunlight_propagates,
          .floodable = def.floodable,
          .buildable_to = def.buildable_to,
          .is_ground_content = def.is_ground_content,
          .liquid_source = def.liquid.type == LiquidType::source,
          .liquid_flowing = def.liquid.type == LiquidType::flowing,
          .light_source = static_cast<std::uint8_t>(std::clamp(def.light_source, 0, light_max))};
}

}  // namespace

/// All that is known of one name.
struct ItemTypes::Entry {
  bool is_registered() const { return record && record->registered; }
  // One step only: an alias of an alias gives the entry in the middle, not the last one.
  Entry& resolved() { return alias_of ? *alias_of : *this; }

  /// What a node of this name is. The stand-in lives in `record` while it can, so that it turns into the
  /// type.
  const NodeDef& node_def() {
    if (is_registered() && record->kind == ItemKind::node) return *record;
    std::unique_ptr<NodeDef>& place = is_registered() ? stand_in : record;
    if (!place) place = std::make_unique<NodeDef>();
    *place = stand_in_for(name, id.value_or(ContentId::ignore));
    return *place;
  }

  std::string name;
  std::unique_ptr<ItemDef> record, stand_in;
  Entry* alias_of = nullptr;
  // Absent until a node of this name is registered or its id is asked for. An alias may pass its
  // id on to its target.
  std::optional<ContentId> id;
  bool was_ever_registered = false;
};

struct ItemTypes::Index {
  Entry* find(std::string_view name) const {
    const auto found = by_name.find(name);
    return found == by_name.end() ? nullptr : found->second;
  }

  Entry& entry(std::string_view name) {
    if (Entry* found = find(name)) return *found;
    Entry& added = entries.emplace_back(Entry{.name = std::string(name)});
    by_name.emplace(added.name, &added);
    return added;
  }

  // A deque, because growing at the end leaves the entries where they are. The keys of `by_name`
  // view the names in here, and the other members point at the entries.
  std::deque<Entry> entries;
  std::unordered_map<std::string_view, Entry*> by_name{expected_names};
  std::vector<Entry*> by_id, in_order;
  /// Ids that were handed out for a name which then became an alias of a name with an id of its own.
  std::vector<ContentId> forwarded;
  // Map elements do not move, so the references that `node_set` hands out survive later
  // insertions. The order of the names is part of the key.
  std::map<std::vector<std::string>, NodeSet> sets;
  std::map<std::string, const NodeSet*, std::less<>> sets_by_one_name;
  const ItemDef* unknown = nullptr;
};

ItemTypes::ItemTypes() : index_(std::make_unique<Index>()) {
  // Reserving the most that `id_of` allows means these vectors never reallocate, so references
  // into them hold while new ids are added.
  defs_.reserve(max_ids);
  traits_.reserve(max_ids);
  // Ids are dealt out in order, so "air" gets 0 and "ignore" gets 1. "unknown" is no node and
  // takes none.
  add(emptiness("air", true));
  add(emptiness("ignore", false));
  index_->unknown = &add({.name = "unknown"});
}

ItemTypes::~ItemTypes() = default;

const ItemDef& ItemTypes::add(ItemDef def) {
  Entry& entry = index_->entry(def.name);
  entry.alias_of = nullptr;
  def.registered = true;
  def.id = def.kind == ItemKind::node ? id_of(entry) : ContentId::ignore;
  if (entry.record) {
    *entry.record = std::move(def);
  } else {
    entry.record = std::make_unique<ItemDef>(std::move(def));
  }
  // A type that is replaced, or removed and added again, keeps its first place in the order.
  if (!std::exchange(entry.was_ever_registered, true)) index_->in_order.push_back(&entry);
  changed(entry);
  return *entry.record;
}

// The record is overwritten, not freed, because stacks and the id tables may point at it. The name
// keeps its id.
void ItemTypes::remove(std::string_view name) {
  Entry* entry = index_->find(name);
  if (!entry || !entry->is_registered()) return;
  *entry->record = stand_in_for(entry->name, entry->id.value_or(ContentId::ignore));
  changed(*entry);
}

void ItemTypes::add_alias(std::string_view name, std::string_view target_name) {
  if (name == target_name) return;
  Entry& entry = index_->entry(name);
  Entry& target = index_->entry(target_name);
  // Otherwise `all` would go on listing the type under a name that is now an alias.
  if (entry.is_registered()) remove(name);
  entry.alias_of = &target;
  if (entry.id && !target.id) {
    // The target takes over the id, so nodes stored with it now mean the target. If "a" has id 7
    // and "b" has none, aliasing "a" to "b" gives "b" the 7. It is published here because
    // `changed(entry)` no longer sees an id on the alias.
    target.id = std::exchange(entry.id, std::nullopt);
    index_->by_id[static_cast<std::size_t>(*target.id)] = &target;
    publish(*target.id);
  } else if (entry.id) {
    // Both names have ids, so this one stays with the alias and has to be published again whenever
    // the target changes.
    index_->forwarded.push_back(*entry.id);
  }
  changed(entry);
}

void ItemTypes::changed(const Entry& entry) {
  ++revision_;
  if (entry.id) publish(*entry.id);
  // Finds the ids of aliases that point at this entry; without this they would keep the traits of
  // its earlier definition.
  for (const ContentId id : index_->forwarded) {
    if (index_->by_id[static_cast<std::size_t>(id)]->alias_of == &entry) publish(id);
  }
}

void ItemTypes::publish(ContentId id) const {
  const auto index = static_cast<std::size_t>(id);
  defs_[index] = &index_->by_id[index]->resolved().node_def();
  traits_[index] = traits_of(*defs_[index]);
}

// The new id is the current size of `defs_`, so `by_id`, `defs_` and `traits_` must grow together,
// and before `publish` indexes them. Throws once all `max_ids` are taken.
ContentId ItemTypes::id_of(Entry& entry) const {
  if (entry.id) return *entry.id;
  if (defs_.size() == max_ids) throw Error(cat("there are too many node types to add ", entry.name));
  entry.id = static_cast<ContentId>(defs_.size());
  index_->by_id.push_back(&entry);
  defs_.emplace_back();
  traits_.emplace_back();
  publish(*entry.id);
  ++revision_;
  return *entry.id;
}

// Enters a name not seen before. An alias gives its target's id, even if it still has one of its
// own.
ContentId ItemTypes::id(std::string_view name) const { return id_of(index_->entry(name).resolved()); }

const ItemDef* ItemTypes::find(std::string_view name) const {
  Entry* entry = index_->find(name);
  return entry && entry->resolved().is_registered() ? entry->resolved().record.get() : nullptr;
}

const ItemDef* ItemTypes::find(std::string_view name, ItemKind kind) const {
  const ItemDef* found = find(name);
  return found && found->kind == kind ? found : nullptr;
}

std::optional<std::string_view> ItemTypes::alias_target(std::string_view name) const {
  const Entry* entry = index_->find(name);
  if (!entry || !entry->alias_of) return std::nullopt;
  return entry->alias_of->name;
}

// Without an alias the result views the caller's own text, so it lasts only as long as that does.
std::string_view ItemTypes::resolve(std::string_view name) const { return alias_target(name).value_or(name); }

int ItemTypes::group(std::string_view name, std::string_view group_name) const {
  const ItemDef* found = find(name);
  return found ? found->group(group_name) : 0;
}

std::vector<const ItemDef*> ItemTypes::all() const {
  std::vector<const ItemDef*> defs;
  for (const Entry* entry : index_->in_order) {
    if (entry->is_registered()) defs.push_back(entry->record.get());
  }
  return defs;
}

std::vector<std::string> ItemTypes::alias_names() const {
  std::vector<std::string> names;
  for (const Entry& entry : index_->entries) {
    if (entry.alias_of) names.push_back(entry.name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

const NodeSet& ItemTypes::node_set(std::span<const std::string> names) const {
  std::vector<std::string> key(names.begin(), names.end());
  const auto found = index_->sets.find(key);
  if (found != index_->sets.end()) return found->second;
  return index_->sets.try_emplace(key, *this, key).first->second;
}

const NodeSet& ItemTypes::node_set(std::initializer_list<std::string_view> names) const {
  return node_set(std::vector<std::string>(names.begin(), names.end()));
}

const NodeSet& ItemTypes::node_set(std::string_view name_or_group) const {
  if (const auto found = index_->sets_by_one_name.find(name_or_group);
      found != index_->sets_by_one_name.end())
    return *found->second;
  const NodeSet& set = node_set({name_or_group});
  index_->sets_by_one_name.emplace(name_or_group, &set);
  return set;
}

ItemStack ItemTypes::stack(std::string_view name, int count) const {
  ItemStack result;
  Entry* entry = index_->find(name);
  if (entry) entry = &entry->resolved();
  // The empty name is the hand, of which there are no stacks.
  if (entry ? entry->name.empty() : name.empty()) return result;
  if (entry && entry->is_registered()) {
    result.def_ = entry->record.get();
  } else {
    result.def_ = index_->unknown;
    // Keeps the name, or the target's name for an alias, since the shared "unknown" type cannot
    // tell it.
    result.unknown_name_ = entry ? entry->name : name;
  }
  result.set_count(count);
  return result;
}

// One matching name is enough. `def` has already followed aliases, so a plain name must be
// resolved before the comparison; "group:stone" instead looks for the group "stone". `contains`
// keeps the answer until the revision changes.
NodeSet::Membership NodeSet::learn(ContentId id) const {
  constexpr std::string_view group_prefix = "group:";
  const NodeDef& def = types_.def(id);
  for (const std::string_view name : names_) {
    const bool is_group = name.starts_with(group_prefix);
    const std::string_view wanted = is_group ? name.substr(group_prefix.size()) : types_.resolve(name);
    if (is_group ? def.groups.has(wanted) : def.name == wanted) return Membership::member;
  }
  return Membership::other;
}

}  // namespace loam
