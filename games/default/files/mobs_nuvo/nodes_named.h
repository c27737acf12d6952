#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/items/item_types.h"

namespace loam {

/// The node types whose names pass a test, by content id, for the rules that go by a word in the name. It
/// follows later registrations.
class NodesNamed {
 public:
  NodesNamed(const ItemTypes& types, std::function<bool(std::string_view name)> test)
      : types_(types), test_(std::move(test)), members_(types) {}

  bool contains(ContentId id) const {
    Membership& member = members_[id];
    if (member == Membership::unknown)
      member = test_(types_.def(id).name) ? Membership::member : Membership::other;
    return member == Membership::member;
  }

 private:
  enum class Membership : std::uint8_t { unknown, member, other };

  const ItemTypes& types_;
  std::function<bool(std::string_view)> test_;
  TypeCache<Membership> members_;
};

}  // namespace loam
