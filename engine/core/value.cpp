/*
 * Keeps one saved value as a variant that tells its kind, beside two vectors for a table's items
 * and fields. `list`, `set` and `push_back` put the table tag in place, and `record` goes through
 * `list`. The readers give nothing when the kind differs, and `operator[]` answers a missing name
 * with one shared empty value, so lookups can be chained without checks in between.
 */
#include "engine/core/value.h"

#include <algorithm>
#include <limits>

namespace loam {
namespace {

// `operator[]` returns a reference, so a miss needs an object that outlives the call.
const Value nothing;

template <typename T>
std::optional<T> held(const auto& content) {
  const T* found = std::get_if<T>(&content);
  return found ? std::optional(*found) : std::nullopt;
}

}  // namespace

Value::Value(bool flag) : content_(flag) {}
Value::Value(int number) : content_(static_cast<double>(number)) {}
Value::Value(double number) : content_(number) {}
// Without this overload a literal would become a flag, for the built-in conversion from pointer to
// `bool` beats the one to `std::string_view`.
Value::Value(const char* text) : content_(std::string(text)) {}
Value::Value(std::string_view text) : content_(std::string(text)) {}
Value::Value(std::string text) : content_(std::move(text)) {}
Value::Value(Vec3 point) : Value(record({{"x", point.x}, {"y", point.y}, {"z", point.z}})) {}
Value::Value(NodePos pos) : Value(pos.centre()) {}

Value Value::record(std::vector<Field> fields) {
  std::erase_if(fields, [](const Field& field) { return field.second.is_nothing(); });
  Value table = list();
  table.fields_ = std::move(fields);
  return table;
}

Value Value::list(std::vector<Value> items) {
  Value table;
  table.content_ = TableTag{};
  table.items_ = std::move(items);
  return table;
}

// Items must match in order, fields in any order: {a=1, b=2} equals {b=2, a=1}. A name that
// `other` lacks reads as nothing there and so differs from the value held here.
bool Value::operator==(const Value& other) const {
  return content_ == other.content_ && items_ == other.items_ && fields_.size() == other.fields_.size() &&
         std::all_of(fields_.begin(), fields_.end(),
                     [&](const Field& field) { return (*this)[field.first] == other[field.first]; });
}

bool Value::is_nothing() const { return std::holds_alternative<std::monostate>(content_); }
bool Value::is_table() const { return std::holds_alternative<TableTag>(content_); }
std::optional<bool> Value::flag() const { return held<bool>(content_); }
std::optional<std::string> Value::text() const { return held<std::string>(content_); }

std::optional<double> Value::number() const {
  const auto value = held<double>(content_);
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<int> Value::integer() const {
  using Limits = std::numeric_limits<int>;
  const auto value = number();
  // The range is checked while the number is still a double, since casting one that does not fit
  // is undefined. 3.5 fails against its truncation 3, and 2147483648 lies one above the limit.
  if (!value || *value != std::trunc(*value) || *value < Limits::min() || *value > Limits::max())
    return std::nullopt;
  return static_cast<int>(*value);
}

std::optional<Vec3> Value::point() const {
  const auto x = (*this)["x"].number(), y = (*this)["y"].number(), z = (*this)["z"].number();
  if (!x || !y || !z) return std::nullopt;
  return Vec3{*x, *y, *z};
}

std::optional<NodePos> Value::node_pos() const {
  const auto place = point();
  // The round trip refuses fractions: 2.5 rounds to 3, whose centre is not 2.5.
  if (!place || !is_valid_pos(*place) || round_to_node(*place).centre() != *place) return std::nullopt;
  return round_to_node(*place);
}

const Value& Value::operator[](std::string_view name) const {
  for (const auto& [field_name, value] : fields_) {
    if (field_name == name) return value;
  }
  return nothing;
}

const std::vector<Value>& Value::items() const { return items_; }
const std::vector<Value::Field>& Value::fields() const { return fields_; }

void Value::set(std::string_view name, Value value) {
  // Even setting a field to nothing leaves a table behind, if an empty one.
  content_ = TableTag{};
  const auto is_named = [name](const Field& field) { return field.first == name; };
  if (value.is_nothing()) {
    std::erase_if(fields_, is_named);
  } else if (const auto field = std::find_if(fields_.begin(), fields_.end(), is_named);
             field != fields_.end()) {
    // Replacing in place keeps the field's position in the order.
    field->second = std::move(value);
  } else {
    fields_.emplace_back(name, std::move(value));
  }
}

void Value::push_back(Value item) {
  content_ = TableTag{};
  items_.push_back(std::move(item));
}

}  // namespace loam
