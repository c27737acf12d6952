#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace loam {

/// Named ratings: the groups of an item type, the armor groups of an object, the damage of a tool.
class Groups {
 public:
  struct Rating {
    std::string name;
    int value = 0;
    bool operator==(const Rating&) const = default;
  };

  Groups() = default;
  Groups(std::initializer_list<Rating> ratings);

  bool operator==(const Groups&) const = default;
  /// 0 when absent.
  int rating(std::string_view name) const;
  /// Whether the rating is other than 0.
  bool has(std::string_view name) const { return rating(name) != 0; }
  /// Whether the group is listed at all, even with the rating 0.
  bool lists(std::string_view name) const;

  void set(std::string_view name, int value);
  Groups with(const Groups& more) const;
  Groups without(std::initializer_list<std::string_view> names) const;

  /// Sorted by name.
  auto begin() const { return ratings_.begin(); }
  auto end() const { return ratings_.end(); }

 private:
  std::vector<Rating> ratings_;
};

}  // namespace loam
