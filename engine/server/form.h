#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/vector.h"

namespace loam {

/// Makes a text safe to stand in a layout.
std::string escape_form_text(std::string_view text);

/// In form units: about one inventory slot each.
struct Rect {
  double x = 0, y = 0, width = 1, height = 1;
};

/// The inventory that a list of slots belongs to.
class SlotOwner {
 public:
  /// Whoever sees the form.
  static SlotOwner viewer();
  /// The node whose form it is.
  static SlotOwner this_node();
  static SlotOwner node(NodePos pos);
  static SlotOwner shared(std::string_view name);

  const std::string& text() const { return text_; }

 private:
  explicit SlotOwner(std::string text) : text_(std::move(text)) {}

  std::string text_;
};

struct ImageButton {
  Rect rect;
  std::string_view field;
  std::string_view image;
  std::string_view label;
  std::string_view pressed_image;
  bool border = false;
  /// Whether pressing it closes the form.
  bool exits = false;
};

/// Builds a layout, element by element, and escapes every text on the way in.
///
///     Form().size(9, 8.75).list(SlotOwner::this_node(), "main", {0, 0.5, 9, 3}).player_inventory(4.5)
class Form {
 public:
  Form& size(double width, double height, bool fixed = false);
  /// Adds elements that were built before, such as another form's layout or a style. Never a player's text.
  Form& include(std::string_view layout);
  Form& no_prepend();

  Form& background(const Rect& rect, std::string_view image);
  Form& image(const Rect& rect, std::string_view image);
  Form& item_image(const Rect& rect, std::string_view item);
  Form& label(Vec2 pos, std::string_view text);
  /// A table of one cell, without background, highlight or border.
  Form& colored_cell(const Rect& rect, std::string_view field, std::string_view color, std::string_view text);
  Form& tooltip(std::string_view field, std::string_view text);

  Form& button(const Rect& rect, std::string_view field, std::string_view label);
  Form& exit_button(const Rect& rect, std::string_view field, std::string_view label);
  Form& image_button(const ImageButton& button);
  /// The cross in the top right corner: an exit button with the field "exit".
  Form& close_button(Vec2 pos);

  Form& field(const Rect& rect, std::string_view field, std::string_view label, std::string_view text);
  /// A form of one field and nothing else, showing a field of the node's metadata as it is when the form
  /// opens.
  Form& metadata_field(std::string_view field, std::string_view label, std::string_view metadata_name);
  Form& textarea(const Rect& rect, std::string_view field, std::string_view label, std::string_view text);
  Form& keep_open_on_enter(std::string_view field);

  /// The rect's width and height count slots, beginning with `first_slot`.
  Form& list(const SlotOwner& owner, std::string_view list, const Rect& rect, int first_slot = 0);
  /// Adds a list to the ring around which a shift-click sends stacks.
  Form& list_ring(const SlotOwner& owner, std::string_view list);
  /// The viewer's slots 10 to 36 as three rows from the height `top` down, and the hotbar below them.
  Form& player_inventory(double top);

  const std::string& layout() const { return layout_; }

 private:
  Form& add(std::string_view type, std::initializer_list<std::string> arguments);

  std::string layout_;
};

}  // namespace loam
