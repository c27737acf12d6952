/*
 * Turns metadata into saved values and back, and lets a handle read or change what lies at one
 * position. MetaRef holds no metadata: its calls look it up anew through the map's NodeMetadata.
 * Reads go through find(), which creates nothing, while writes go through to_change(), which marks
 * the block as changed and adds a missing entry.
 */
#include "engine/map/metadata.h"

#include "engine/map/map_parts.h"

namespace loam {

Value Metadata::to_value() const {
  Value texts = Value::record();
  for (const auto& [name, text] : fields) texts.set(name, text);
  return Value::record({{"fields", texts}, {"inventory", lists.to_value()}});
}

Metadata Metadata::from_value(const Value& saved, const ItemTypes& types) {
  Metadata metadata{.lists = InventoryLists::from_value(saved["inventory"], types)};
  for (const auto& [name, value] : saved["fields"].fields()) {
    // A saved field that does not give a text is skipped, and the others still load.
    if (const auto text = value.text()) metadata.fields.set(name, *text);
  }
  return metadata;
}

std::string MetaRef::get(std::string_view name) const {
  const Metadata* metadata = map_->parts_->metadata.find(pos_);
  return metadata ? metadata->fields.get(name) : std::string();
}

std::optional<double> MetaRef::number(std::string_view name) const {
  const Metadata* metadata = map_->parts_->metadata.find(pos_);
  return metadata ? metadata->fields.number(name) : std::nullopt;
}

void MetaRef::set(std::string_view name, std::string_view text) const {
  // A missing field reads as the empty text, so removing one that is not there ends here, before
  // to_change() would add an entry and mark the block.
  if (get(name) == text) return;
  Metadata* metadata = map_->parts_->metadata.to_change(pos_);
  if (!metadata) return;
  if (text.empty()) {
    metadata->fields.erase(name);
  } else {
    metadata->fields.set(name, text);
  }
}

void MetaRef::set_number(std::string_view name, double number) const {
  if (Metadata* metadata = map_->parts_->metadata.to_change(pos_)) metadata->fields.set_number(name, number);
}

Inventory MetaRef::inventory() const { return {map_->types_, map_->parts_->metadata, pos_.key()}; }

Metadata MetaRef::copy() const {
  const Metadata* metadata = map_->parts_->metadata.find(pos_);
  return metadata ? *metadata : Metadata{};
}

void MetaRef::replace(Metadata replacement) const {
  if (Metadata* metadata = map_->parts_->metadata.to_change(pos_)) *metadata = std::move(replacement);
}

}  // namespace loam
