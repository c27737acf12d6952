#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/items/item_types.h"

namespace loam {

/// The node types whose names pass a test, by content id, for the rules that go by a word in the name. It
/// follows later registrations.
class NodesNamed {
 public:
  NodesNamed(const ItemTypes& types, std::function<bool(std::string_view name)> test)
      : types_(types), test_(std::move(test)) {}

  bool contains(ContentId id) const {
    if (revision_ != types_.revision()) catch_up();
    return members_[static_cast<std::size_t>(id)];
  }

 private:
  void catch_up() const {
    members_.assign(types_.id_count(), false);
    for (std::size_t id = 0; id < members_.size(); ++id)
      members_[id] = test_(types_.def(static_cast<ContentId>(id)).name);
    revision_ = types_.revision();
  }

  const ItemTypes& types_;
  std::function<bool(std::string_view)> test_;
  mutable std::uint32_t revision_ = 0;
  mutable std::vector<std::uint8_t> members_;
};

}  // namespace loam
