#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/fields.h"
#include "engine/core/vector.h"
#include "engine/items/inventory.h"

namespace loam {

class Map;

/// All that a node keeps besides its four bytes and its timer, as a plain value.
struct Metadata {
  Fields fields;
  InventoryLists lists;

  bool operator==(const Metadata&) const = default;
  bool empty() const { return fields.empty() && lists.empty(); }

  Value to_value() const;
  static Metadata from_value(const Value& saved, const ItemTypes& types);
};

/// A handle on the metadata at a position, whichever node stands there. Where nothing is loaded it is empty
/// and takes nothing. The engine opens the field "formspec" on a right click; "infotext" is the hover text.
class MetaRef {
 public:
  MetaRef(Map& map, NodePos pos) : map_(&map), pos_(pos) {}

  /// The empty text when missing.
  std::string get(std::string_view name) const;
  std::optional<double> number(std::string_view name) const;
  /// The empty text removes the field.
  void set(std::string_view name, std::string_view text) const;
  void set_number(std::string_view name, double number) const;
  Inventory inventory() const;

  Metadata copy() const;
  void replace(Metadata metadata) const;

 private:
  Map* map_;
  NodePos pos_;
};

}  // namespace loam
