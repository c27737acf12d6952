// The look that the game's inventory forms share.
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/server/form.h"

namespace loam {

inline constexpr std::string_view gui_bg = "bgcolor[#08080880;true]";
inline constexpr std::string_view listcolors = "listcolors[#9990;#FFF7;#FFF0;#160816;#D4D2FF]";

/// The shared inventory whose one slot, in the list "main", takes half of any stack that it is offered.
inline constexpr std::string_view split_inventory = "split";

inline constexpr double standard_form_height = 8.75;

/// Nine slots wide, with the pictures over its whole area, the two styles and the close button.
Form framed_form(std::initializer_list<std::string_view> backgrounds, double height = standard_form_height);
/// The same frame with the styles ahead of the pictures, as the player's own inventory form has it.
Form styled_framed_form(std::initializer_list<std::string_view> backgrounds);

/// At the right edge, just above the player's rows.
inline constexpr Rect split_slot_place{8, 3.15};

/// A framed form with the split slot and the player's inventory. Above the height 4 it is the caller's.
Form workstation_form(std::string_view background);

/// A plain form: two rows of the node's list above the player's inventory, with shift-clicks between them.
Form shelf_form(std::string_view list);

}  // namespace loam
