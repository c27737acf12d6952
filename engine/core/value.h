// The table serializer: what is saved as text, and read back without ever being evaluated.
#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/vector.h"

namespace loam {

/// Nothing, a flag, a number, a text or a table of listed items and named fields.
/// Reading never fails: what is missing or of another kind gives nothing.
///
///     serialize(Value::record({{"age", 3.5}, {"owner", name}}));
///     const double age = saved["age"].number().value_or(0);
class Value {
 public:
  using Field = std::pair<std::string, Value>;

  Value() = default;
  Value(bool flag);
  Value(int number);
  Value(double number);
  Value(const char* text);
  Value(std::string_view text);
  Value(std::string text);
  /// A record of x, y and z.
  Value(Vec3 point);
  Value(NodePos pos);
  template <typename T>
  Value(const std::optional<T>& maybe) : Value(maybe ? Value(*maybe) : Value()) {}

  /// Fields that hold nothing are left out.
  static Value record(std::vector<Field> fields = {});
  static Value list(std::vector<Value> items = {});

  bool operator==(const Value& other) const;
  bool is_nothing() const;
  bool is_table() const;
  std::optional<bool> flag() const;
  /// Finite numbers only.
  std::optional<double> number() const;
  /// Whole numbers that fit only.
  std::optional<int> integer() const;
  std::optional<std::string> text() const;
  std::optional<Vec3> point() const;
  /// Whole-number positions on the map only.
  std::optional<NodePos> node_pos() const;

  const Value& operator[](std::string_view name) const;
  const std::vector<Value>& items() const;
  /// In the order in which they were set.
  const std::vector<Field>& fields() const;

  /// Both turn any other value into a table first.
  void set(std::string_view name, Value value);
  void push_back(Value item);

 private:
  struct TableTag {
    bool operator==(const TableTag&) const = default;
  };

  std::variant<std::monostate, bool, double, std::string, TableTag> content_;
  std::vector<Value> items_;
  std::vector<Field> fields_;
};

/// One line that begins with "return". Numbers read back exactly.
std::string serialize(const Value& value);
/// Nothing for a text that is malformed or nested too deeply.
std::optional<Value> deserialize(std::string_view text);

/// The text that `serialize(Value::record(...))` gives for fields of numbers, texts, flags and lists of
/// texts, written without building the record: the periodic save takes a snapshot of thousands of small ones.
///
///     RecordText().field("itemstring", item).field("age", age).text();
class RecordText {
 public:
  RecordText& field(std::string_view name, double number);
  RecordText& field(std::string_view name, std::string_view text);
  /// Only for a `bool` itself, which a number or a text would otherwise turn into.
  template <std::same_as<bool> Flag>
  RecordText& field(std::string_view name, Flag flag) {
    begin_field(name);
    text_ += flag ? "true" : "false";
    return *this;
  }
  RecordText& field(std::string_view name, std::span<const std::string> texts);
  /// Left out when it is nothing, as a record leaves it out.
  template <typename T>
  RecordText& field(std::string_view name, const std::optional<T>& maybe) {
    return maybe ? field(name, *maybe) : *this;
  }
  std::string text() const { return text_ + '}'; }

 private:
  void begin_field(std::string_view name);

  std::string text_ = "return {";
  std::string_view separator_;
};

}  // namespace loam
