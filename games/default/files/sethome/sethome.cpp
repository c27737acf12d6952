/*
 * Stores one home position in each player's attributes, as text, and teleports the player back to
 * it. The chat commands and the form buttons share set_here() and go_or(), which wrap set() and
 * go() and turn their result into a coloured reply. The commands return that reply, while
 * press_button() sends its text to the player as chat.
 */
#include "games/default/files/sethome/sethome.h"

namespace loam {
namespace {

constexpr std::string_view attribute = "sethome:home";

// The flag in front tells whether the command succeeded; the text is filled in both cases.
Reply in_green(std::string_view text) { return {true, colorize("#7CFC00", text)}; }
Reply in_red(std::string_view text) { return {false, colorize("#FF0000", text)}; }

}  // namespace

// The second button sits one unit below the first. Both close the form, and their field names must
// match those that press_button() looks for.
void add_home_buttons(Form& form, Vec2 pos) {
  form.image_button(
          {.rect = {pos.x, pos.y}, .field = "sethome_set", .image = "creative_home_set.png", .exits = true})
      .tooltip("sethome_set", "Set Home")
      .image_button(
          {.rect = {pos.x, pos.y + 1}, .field = "sethome_go", .image = "creative_home_go.png", .exits = true})
      .tooltip("sethome_go", "Go Home");
}

Sethome::Sethome(Builtin& builtin, Creative& creative) : Services(builtin) {
  // Hands the function to the creative inventory, which can then place the buttons without knowing
  // this class.
  creative.add_home_buttons = add_home_buttons;
  builtin.register_chatcommand(
      "home", {
                  .description = "Teleport you to your home point",
                  .run = [this](const std::string& name,
                                std::string_view) { return go_or(name, "Set a home using /sethome"); },
              });
  builtin.register_chatcommand(
      "sethome", {
                     .description = "Set your home point",
                     .run = [this](const std::string& name, std::string_view) { return set_here(name); },
                 });
  // This handler hears answers from other forms too, so press_button() acts only on its own two
  // fields.
  builtin.register_on_player_receive_fields([this](const FormAnswer& answer) { press_button(answer); });
}

bool Sethome::set(std::string_view name, Vec3 pos) const {
  const Player player = objects.player(name);
  // The text written here has to be readable by parse_pos() in get().
  player.set_attribute(attribute, to_string(pos));
  return static_cast<bool>(player);
}

std::optional<Vec3> Sethome::get(std::string_view name) const {
  // A player without a home yields an empty text, which gives no position.
  return parse_pos(objects.player(name).attribute(attribute).value_or(""));
}

bool Sethome::go(std::string_view name) const {
  const std::optional<Vec3> home = get(name);
  // Without a home the player stays in place and the result is false.
  if (home) objects.player(name).set_pos(*home);
  return home.has_value();
}

Reply Sethome::set_here(std::string_view name) const {
  return set(name, objects.player(name).pos()) ? in_green("Home set!") : in_red("Player not found!");
}

// The complaint comes from the caller, so that the command can point to /sethome while the button
// just says that no home is set.
Reply Sethome::go_or(std::string_view name, std::string_view complaint) const {
  return go(name) ? in_green("Teleported to home!") : in_red(complaint);
}

// Setting comes first: an answer that held both fields would only set the home.
void Sethome::press_button(const FormAnswer& answer) const {
  const std::string& name = answer.player.name();
  if (answer.fields.has("sethome_set")) {
    // The text can be taken without a test, because in_green() and in_red() both fill it.
    engine.chat_send_player(name, *set_here(name).text);
  } else if (answer.fields.has("sethome_go")) {
    engine.chat_send_player(name, *go_or(name, "Home is not set!").text);
  }
}

}  // namespace loam
