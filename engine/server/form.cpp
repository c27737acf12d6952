/*
 * Builds the text of a form's layout by appending one element after another, in the order of the
 * calls. Nearly every method turns its values into argument texts and passes them to `add`, which
 * writes the brackets and semicolons and returns the form for chaining. `add` does not escape, so
 * each method must escape free text before handing it over. `SlotOwner` prepares its text the same
 * way, and the lists write it out unchanged.
 */
#include "engine/server/form.h"

#include "engine/core/text.h"

namespace loam {
namespace {

// Serves as the width of a row and as the index of the first slot behind the hotbar.
constexpr int hotbar_slots = 9;
constexpr int rows_above_hotbar = 3;
constexpr double gap_above_hotbar = 0.24;

std::string pos_text(Vec2 pos) { return cat(pos.x, ',', pos.y); }

/// Two arguments: the corner and the size.
std::string rect_text(const Rect& rect) {
  // One string that reads back as two arguments, because of the semicolon: {0, 0.5, 9, 3} gives
  // "0,0.5;9,3". A field name behind it is therefore argument 2 and a label argument 3, as
  // `FormElement` expects.
  return cat(rect.x, ',', rect.y, ';', rect.width, ',', rect.height);
}

}  // namespace

std::string escape_form_text(std::string_view text) {
  // Brackets and semicolons shape elements, the comma parts values inside an argument, and "$"
  // could begin a `${name}` placeholder. Escape a text exactly once: "a;b" becomes "a\;b" and
  // reads back whole, but a second pass would leave a backslash in what is read.
  constexpr std::string_view special = "\\[];,$";
  std::string escaped;
  escaped.reserve(text.size());
  for (const char character : text) {
    if (special.find(character) != std::string_view::npos) escaped += '\\';
    escaped += character;
  }
  return escaped;
}

SlotOwner SlotOwner::viewer() { return SlotOwner("viewer"); }
SlotOwner SlotOwner::this_node() { return SlotOwner("this_node"); }
SlotOwner SlotOwner::node(NodePos pos) { return SlotOwner(cat("node:", pos.x, ',', pos.y, ',', pos.z)); }
SlotOwner SlotOwner::shared(std::string_view name) {
  // Escaped here because `list` and `list_ring` add the owner's text as it stands.
  return SlotOwner(cat("shared:", escape_form_text(name)));
}

Form& Form::size(double width, double height, bool fixed) {
  // The flag is a third part of the same argument, not a second one: "size[9,8.75,true]".
  return add("size", {cat(width, ',', height, fixed ? ",true" : "")});
}

Form& Form::include(std::string_view layout) {
  layout_ += layout;
  return *this;
}

// Without arguments the brackets are still written, as "no_prepend[]", since an element is
// recognised by them.
Form& Form::no_prepend() { return add("no_prepend", {}); }

Form& Form::background(const Rect& rect, std::string_view image) {
  return add("background", {rect_text(rect), escape_form_text(image)});
}

Form& Form::image(const Rect& rect, std::string_view image) {
  return add("image", {rect_text(rect), escape_form_text(image)});
}

Form& Form::item_image(const Rect& rect, std::string_view item) {
  return add("item_image", {rect_text(rect), escape_form_text(item)});
}

Form& Form::label(Vec2 pos, std::string_view text) {
  return add("label", {pos_text(pos), escape_form_text(text)});
}

Form& Form::colored_cell(const Rect& rect, std::string_view field, std::string_view color,
                         std::string_view text) {
  include("tablecolumns[color;text]tableoptions[background=#00000000;highlight=#00000000;border=false]");
  // Color and text are two cells of one argument, parted by the bare comma. A comma inside the
  // text is escaped and stays in its cell.
  return add("table", {rect_text(rect), escape_form_text(field),
                       cat(escape_form_text(color), ',', escape_form_text(text))});
}

Form& Form::tooltip(std::string_view field, std::string_view text) {
  return add("tooltip", {escape_form_text(field), escape_form_text(text)});
}

Form& Form::button(const Rect& rect, std::string_view field, std::string_view label) {
  return add("button", {rect_text(rect), escape_form_text(field), escape_form_text(label)});
}

Form& Form::exit_button(const Rect& rect, std::string_view field, std::string_view label) {
  return add("exit_button", {rect_text(rect), escape_form_text(field), escape_form_text(label)});
}

Form& Form::image_button(const ImageButton& button) {
  // Both type names end in "button", but only the first ends in "exit_button", which is how a
  // reader tells whether a press closes the form. The label goes before the image here, unlike the
  // order in `ImageButton`.
  return add(button.exits ? "image_exit_button" : "image_button",
             {rect_text(button.rect), escape_form_text(button.field), escape_form_text(button.label),
              escape_form_text(button.image), escape_form_text(button.pressed_image),
              button.border ? "true" : "false"});
}

Form& Form::close_button(Vec2 pos) {
  return image_button({.rect = {pos.x, pos.y, 0.75, 0.75},
                       .field = "exit",
                       .image = "close.png",
                       .pressed_image = "close_pressed.png",
                       .exits = true});
}

Form& Form::field(const Rect& rect, std::string_view field, std::string_view label, std::string_view text) {
  return add("field",
             {rect_text(rect), escape_form_text(field), escape_form_text(label), escape_form_text(text)});
}

Form& Form::metadata_field(std::string_view field, std::string_view label, std::string_view metadata_name) {
  // The placeholder is left unescaped on purpose: a backslash before "$" would make
  // `fill_form_layout` copy it as plain text. The name must not contain "}", which ends the
  // placeholder.
  return add("field", {rect_text({0, 0, 6, 1}), escape_form_text(field), escape_form_text(label),
                       cat("${", metadata_name, '}')});
}

Form& Form::textarea(const Rect& rect, std::string_view field, std::string_view label,
                     std::string_view text) {
  return add("textarea",
             {rect_text(rect), escape_form_text(field), escape_form_text(label), escape_form_text(text)});
}

Form& Form::keep_open_on_enter(std::string_view field) {
  return add("keep_open_on_enter", {escape_form_text(field)});
}

Form& Form::list(const SlotOwner& owner, std::string_view list, const Rect& rect, int first_slot) {
  return add("list", {owner.text(), escape_form_text(list), rect_text(rect), cat(first_slot)});
}

Form& Form::list_ring(const SlotOwner& owner, std::string_view list) {
  return add("list_ring", {owner.text(), escape_form_text(list)});
}

Form& Form::player_inventory(double top) {
  // Slots count from 0, so the rows show 9 to 35 and the hotbar 0 to 8. With `top` at 4.5 the rows
  // begin there and the hotbar at 4.5 + 3 + 0.24 = 7.74.
  list(SlotOwner::viewer(), "main", {0, top, hotbar_slots, rows_above_hotbar}, hotbar_slots);
  return list(SlotOwner::viewer(), "main", {0, top + rows_above_hotbar + gap_above_hotbar, hotbar_slots, 1});
}

Form& Form::add(std::string_view type, std::initializer_list<std::string> arguments) {
  // A semicolon within an argument counts as a separator, which `rect_text` relies on.
  layout_ += cat(type, '[', join(arguments, ";"), ']');
  return *this;
}

}  // namespace loam
