#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace loam {

/// Named texts, sorted by name: the metadata of a node or a stack, a player's attributes, the answer to a
/// form.
class Fields {
 public:
  using Entry = std::pair<std::string, std::string>;

  Fields() = default;
  Fields(std::initializer_list<Entry> entries);

  bool operator==(const Fields&) const = default;
  bool empty() const { return entries_.empty(); }
  /// True also for a field that holds the empty text.
  bool has(std::string_view name) const;
  /// The empty text when missing.
  const std::string& get(std::string_view name) const;
  /// Nothing when missing or no finite number.
  std::optional<double> number(std::string_view name) const;

  void set(std::string_view name, std::string_view text);
  void set_number(std::string_view name, double number);
  void erase(std::string_view name);

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace loam
