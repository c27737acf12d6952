#pragma once

#include <string>
#include <string_view>

#include "engine/core/fields.h"

namespace loam {

struct ItemDef;

/// Some items of one type. Made by `ItemTypes::stack`, which resolves aliases; a plain value from then on.
class ItemStack {
 public:
  static constexpr int max_count = 65535;

  ItemStack() = default;

  bool operator==(const ItemStack&) const = default;
  bool empty() const { return count_ == 0; }
  /// The empty text for an empty stack.
  const std::string& name() const;
  /// A type without any ability for an empty stack, the type "unknown" for a name that is not registered.
  const ItemDef& def() const;
  /// False for a name that is not registered.
  bool is_known() const { return unknown_name_.empty(); }
  int group(std::string_view name) const;

  int count() const { return count_; }
  /// 0 or less empties the stack.
  void set_count(int count);
  ItemStack with_count(int count) const;
  int stack_max() const;
  int free_space() const;

  int wear() const { return wear_; }
  void set_wear(int wear);
  /// Tools only. A negative amount repairs; a tool worn past `max_wear` is gone.
  void add_wear(int amount);

  /// The old single-string metadata is the field with the empty name.
  const Fields& meta() const { return meta_; }
  Fields& meta() { return meta_; }

  /// Takes up to that many out and gives them.
  ItemStack take(int count = 1);
  /// Takes in what fits and gives the rest.
  ItemStack add(ItemStack other);
  /// Same type, wear and metadata.
  bool stacks_with(const ItemStack& other) const;

  /// The item string: the name, then count, wear and metadata as far as needed.
  std::string to_string() const;

 private:
  friend class ItemTypes;

  const ItemDef* def_ = nullptr;
  std::string unknown_name_;
  int count_ = 0;
  int wear_ = 0;
  Fields meta_;
};

}  // namespace loam
