/*
 * Builds the frames that the inventory forms start from; callers chain their own lists onto the
 * returned form. Elements are added in call order, which is the one difference between the two
 * framed variants.
 */
#include "games/default/files/default/forms.h"

namespace loam {

namespace {

constexpr Vec2 close_button_pos{8.4, -0.1};

Form& add_backgrounds(Form& form, std::initializer_list<std::string_view> backgrounds, double height) {
  // The picture reaches a little past the form on every side: a height of 8.75 gives a picture
  // 9.49 high.
  for (const std::string_view image : backgrounds) form.background({-0.2, -0.26, 9.41, height + 0.74}, image);
  return form;
}

Form& add_styles(Form& form) { return form.include(gui_bg).include(listcolors); }

}  // namespace

Form framed_form(std::initializer_list<std::string_view> backgrounds, double height) {
  Form form;
  form.size(9, height);
  add_backgrounds(form, backgrounds, height);
  return add_styles(form).close_button(close_button_pos);
}

Form styled_framed_form(std::initializer_list<std::string_view> backgrounds) {
  Form form;
  form.size(9, standard_form_height);
  add_styles(form);
  return add_backgrounds(form, backgrounds, standard_form_height).close_button(close_button_pos);
}

Form workstation_form(std::string_view background) {
  return framed_form({"formspec_inventory.png", background})
      .list(SlotOwner::shared(split_inventory), "main", split_slot_place)
      .player_inventory(4.5);
}

Form shelf_form(std::string_view list) {
  return Form()
      .size(9, 7)
      .list(SlotOwner::this_node(), list, {0, 0.3, 9, 2})
      .list(SlotOwner::viewer(), "main", {0, 2.85, 9, 1})
      .list(SlotOwner::viewer(), "main", {0, 4.08, 9, 3}, 9)
      .list_ring(SlotOwner::this_node(), list)
      .list_ring(SlotOwner::viewer(), "main");
}

}  // namespace loam
