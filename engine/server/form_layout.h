// Reading the layouts that `Form` builds. A layout is a row of elements, each `type[argument;argument]`, in
// which a backslash takes the next character as it stands. POS is "x,y" and SIZE "width,height".
//
//     size[SIZE] or size[SIZE,true]        no_prepend[]
//     background[POS;SIZE;image]           image[POS;SIZE;image]         item_image[POS;SIZE;item]
//     label[POS;text]                      tooltip[field;text]
//     button[POS;SIZE;field;label]         exit_button[the same]
//     image_button[POS;SIZE;field;label;image;pressed image;border]      image_exit_button[the same]
//     field[POS;SIZE;field;label;text]     textarea[the same]            keep_open_on_enter[field]
//     list[owner;list;POS;SIZE;first slot] list_ring[owner;list]
//
// An owner is "viewer", "this_node", "node:x,y,z" or "shared:NAME". Other elements only give a form its
// looks.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace loam {

struct FormElement {
  bool operator==(const FormElement&) const = default;

  /// The empty text for one that is missing.
  std::string_view argument(std::size_t index) const {
    return index < arguments.size() ? std::string_view(arguments[index]) : std::string_view();
  }
  bool is_button() const { return type.ends_with("button"); }
  bool is_exit_button() const { return type.ends_with("exit_button"); }
  bool is_text_input() const { return type == "field" || type == "textarea"; }
  /// Of a button or a text input: the name that it answers under, and its label.
  std::string_view field() const { return argument(2); }
  std::string_view label() const { return argument(3); }

  std::string type;
  /// Unescaped.
  std::vector<std::string> arguments;
};

/// What follows the last whole element is skipped.
std::vector<FormElement> parse_form_layout(std::string_view layout);

/// Replaces each `${name}` by that name's text, escaped.
std::string fill_form_layout(std::string_view layout,
                             const std::function<std::string(std::string_view)>& text_of);

}  // namespace loam
