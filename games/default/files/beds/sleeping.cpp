#include <span>
#include <vector>

#include "games/default/files/beds/beds.h"
#include "games/default/files/default/forms.h"

namespace loam {
namespace {

constexpr std::string_view form_name = "beds_form";
constexpr double dawn = 0.2, dusk = 0.805, waking_time = 0.23;
constexpr double seconds_to_fall_asleep = 2;
/// By the bed's facing.
constexpr double lying_yaw[] = {pi, pi / 2, 0, -pi / 2};

void show_wielded_item(Player player, bool shown) {
  HudFlags flags = player.hud_flags();
  flags.wielditem = shown;
  player.set_hud_flags(flags);
}

}  // namespace

void Beds::on_rightclick(NodePos pos, Player player) {
  if (!player) return;
  const bool is_in_bed = sleepers.contains(player.name());
  if (is_in_bed) stand_up(player);

  if (const double time = engine.clock.time_of_day(); time > dawn && time < dusk) {
    return engine.chat_send_player(player.name(), "You can only sleep at night.");
  }
  if (!is_in_bed) {
    lay_down(player, pos);
    set_spawns();
  }
  if (!engine.is_singleplayer()) show_form(false);
  if (sleepers.size() == objects.player_count()) end_night_soon(!engine.is_singleplayer());
}

void Beds::lay_down(Player player, NodePos pos) {
  const Vec3 standing = player.pos();
  player_api_.seat(player,
                   {.eye_offset = {.first_person = {0, -13, 0}},
                    .animation = "lay",
                    .animation_speed = 0,
                    .on_leave = [this](Player sleeper, Seat::Dismount why) { get_up(sleeper, why); }});
  sleepers[player.name()] = {pos, standing};

  const int facing = map.get(pos).param2 % 4;
  player.set_look_horizontal(lying_yaw[facing]);
  player.set_pos(pos.centre() + facedir_to_dir(facing)->centre() / 2);
  show_wielded_item(player, false);
}

// Only the bed puts a sleeper back where they stood; a key, a seat or a death gets them up where they lie.
void Beds::stand_up(Player player) {
  const auto sleeper = sleepers.find(player.name());
  const std::optional<Vec3> standing =
      sleeper == sleepers.end() ? std::nullopt : std::optional(sleeper->second.pos);
  player_api_.unseat(player);
  if (standing) player.set_pos(*standing);
  player.set_look_horizontal(random.range(1, 180) / 100.0);
}

// However the player gets up, the bed forgets them; one who leaves the game is sent nothing.
void Beds::get_up(Player player, Seat::Dismount why) {
  sleepers.erase(player.name());
  if (why != Seat::Dismount::leaving) show_wielded_item(player, true);
}

void Beds::kick_players() {
  // Getting up runs the seat's handlers, which may send a player away.
  const std::span<const Player> connected = objects.players();
  for (const Player player : std::vector(connected.begin(), connected.end())) {
    if (sleepers.contains(player.name())) stand_up(player);
  }
}

void Beds::skip_night() { engine.clock.set_time_of_day(waking_time); }

bool Beds::is_night_skip_enabled() const {
  return engine.settings.flag("enable_bed_night_skip").value_or(true);
}

bool Beds::is_majority(std::size_t count) const { return 2 * count > objects.player_count(); }

// Nothing is tested again: who gets up meanwhile does not bring the night back.
void Beds::end_night_soon(bool show_forms) {
  builtin.after(seconds_to_fall_asleep, [this, show_forms] { end_night(show_forms); });
}

void Beds::end_night(bool show_forms) {
  if (show_forms) show_form(is_night_skip_enabled());
  if (!is_night_skip_enabled()) return;
  skip_night();
  kick_players();
}

void Beds::show_form(bool is_morning) {
  // The fixed part comes first, its button too; what changes follows it.
  Form form;
  form.size(8, 11, true).no_prepend().include(gui_bg).exit_button({2, 10, 4, 0.75}, "leave", "Leave Bed");
  if (is_morning) {
    form.label({2.7, 9}, " Good morning.");
  } else {
    form.label({2.2, 9}, cat(sleepers.size(), " of ", objects.player_count(), " players are in bed"));
    if (is_majority(sleepers.size()) && is_night_skip_enabled()) {
      form.exit_button({2, 6, 4, 0.75}, "force", "Force night skip");
    }
  }
  for (const auto& [name, sleeper] : sleepers)
    engine.show_form(objects.player(name), form_name, form.layout());
}

void Beds::answer_form(const FormAnswer& answer) {
  if (answer.form != form_name || !sleepers.contains(answer.player.name())) return;

  // The force button also closes the form, so whoever presses it gets up, but still counts as asleep.
  const bool may_force = is_majority(sleepers.size()) && is_night_skip_enabled();
  if (answer.fields.has("quit") || answer.fields.has("leave")) {
    stand_up(answer.player);
    show_form(false);
  }
  if (!answer.fields.has("force")) return;
  if (may_force) {
    end_night(true);
  } else {
    show_form(false);
  }
}

// Whoever leaves has been got out of bed already; those who stay may all be asleep now.
void Beds::count_those_who_stay() {
  const std::size_t staying = objects.player_count() - 1;
  if (staying > 0 && sleepers.size() == staying) end_night_soon(true);
}

}  // namespace loam
