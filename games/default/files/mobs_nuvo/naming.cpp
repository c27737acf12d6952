/*
 * Lets an owner rename a mob with a name tag. ask_for_name notes the mob under the player's name
 * and shows the form; take_name finds it there when the answer comes, and uses up the tag. Both
 * check the tag in hand, since the player can switch items while the form is open.
 */
#include "games/default/files/mobs_nuvo/mobs.h"

namespace loam {
namespace {

constexpr std::string_view form_name = "mobs_nametag";
constexpr std::size_t max_name_bytes = 64;

bool holds_name_tag(Player player) { return player.wielded_item().name() == "mobs:nametag"; }

}  // namespace

void Mobs::ask_for_name(const Mob& mob, Player owner) {
  if (!holds_name_tag(owner) || !mob.is_owned_by(owner)) return;
  // A second request by the same player replaces the first, so an answer goes to the mob asked
  // about last.
  being_named_[owner.name()] = mob.object;
  engine.show_form(owner, form_name,
                   Form()
                       .size(8, 4)
                       .field({0.5, 1, 7.5, 0}, "name", "Enter name:", mob.tag.own_name())
                       .exit_button({2.5, 3.5, 3, 1}, "mob_rename", "Rename")
                       .layout());
}

void Mobs::take_name(const FormAnswer& answer) {
  const std::string& name = answer.fields.get("name");
  if (answer.form != form_name || name.empty()) return;
  const Player player = answer.player;
  const auto request = being_named_.find(player.name());
  // A player with no request noted and a mob that no longer exists both end as a null pointer
  // here.
  Mob* mob = request == being_named_.end() ? nullptr : request->second.entity<Mob>();
  if (!mob || !holds_name_tag(player)) return;

  mob->tag.rename(truncate_utf8(name, max_name_bytes));
  if (!is_creative(player.name())) take_one_wielded(player);
  being_named_.erase(request);
}

}  // namespace loam
