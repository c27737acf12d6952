/*
 * Keeps each player's model, textures and animation in looks_, under the player's name, and sends
 * changes on to the player object. set_model() creates the entry, and set_animation() does nothing
 * without one, so a model has to come first. On every step animate() picks an animation from
 * health and keys and passes it to set_animation(), which sends it only when it differs from the
 * one playing.
 */
#include "games/default/files/player_api/player_api.h"

namespace loam {

void PlayerApi::register_model(std::string_view name, PlayerModel model) {
  registered_models[std::string(name)] = std::move(model);
}

// Null both for a player without looks and for one whose model is not registered.
const PlayerModel* PlayerApi::model_of(Player player) const {
  const PlayerLooks* looks = find_in(looks_, player.name());
  return looks ? find_in(registered_models, looks->model) : nullptr;
}

PlayerLooks PlayerApi::get_animation(Player player) const {
  const PlayerLooks* looks = find_in(looks_, player.name());
  return looks ? *looks : PlayerLooks{};
}

void PlayerApi::set_model(Player player, std::string_view name) {
  if (!player) return;
  PlayerLooks& looks = looks_[player.name()];
  const PlayerModel* model = find_in(registered_models, name);
  // Setting the same registered model again costs nothing. An unregistered name is applied each
  // time, as the flat sprite.
  if (model && looks.model == name) return;

  // The name is stored before set_animation() runs below, because that looks up the frames through
  // it.
  looks.model = name;
  player.change_properties([&](ObjectProperties& properties) {
    properties.visual = model ? Visual::mesh : Visual::upright_sprite;
    properties.step_height = model ? model->stepheight : 0.6;
    properties.eye_height = model ? model->eye_height : 1.625;
    if (!model) return;
    properties.mesh = name;
    // Textures set earlier for this player win over the model's own.
    properties.textures = looks.textures.empty() ? model->textures : looks.textures;
    properties.visual_size = model->visual_size;
    properties.collision_box = model->collisionbox.value_or(properties.collision_box);
  });
  set_animation(player, "stand");
}

void PlayerApi::set_textures(Player player, std::optional<std::vector<std::string>> textures) {
  // Without a model there is nothing to fall back on, and the next line then leaves the textures
  // alone.
  if (const PlayerModel* model = model_of(player); model && !textures) textures = model->textures;
  if (!player || !textures) return;

  // Remembered as well as sent, so that set_model() can use them again.
  looks_[player.name()].textures = *textures;
  player.change_properties([&](ObjectProperties& properties) { properties.textures = *textures; });
}

void PlayerApi::set_animation(Player player, std::string_view name, std::optional<double> speed) {
  PlayerLooks* looks = find_in(looks_, player.name());
  if (!looks || looks->animation == name) return;
  const PlayerModel* model = find_in(registered_models, looks->model);
  const FrameRange* frames = model ? find_in(model->animations, name) : nullptr;
  // An animation that the model lacks leaves the current one playing and on record.
  if (!frames) return;

  looks->animation = name;
  player.set_animation(
      {.frames = *frames, .speed = speed.value_or(model->animation_speed), .name = looks->animation});
}

void PlayerApi::animate(Player player) {
  const PlayerModel* model = model_of(player);
  // A seated player keeps the seat's animation, which would otherwise be replaced on the next
  // step.
  if (!model || player_attached[player.name()]) return;

  const Controls keys = player.controls();
  const bool is_working = keys.dig || keys.place;
  // Sneaking halves the speed: 30 frames a second become 15.
  const double pace = keys.sneak ? model->animation_speed / 2 : model->animation_speed;

  // Death comes first, so that a dead player lies down even with keys held.
  if (player.hp() == 0) {
    set_animation(player, "lay");
  } else if (keys.walking()) {
    // Forgetting the animation makes it start again at the new pace.
    if (std::exchange(was_sneaking_[player.name()], keys.sneak) != keys.sneak)
      looks_[player.name()].animation.clear();
    set_animation(player, is_working ? "walk_mine" : "walk", pace);
  } else if (is_working) {
    // No pace is passed, so mining on the spot runs at the model's full speed even when sneaking.
    set_animation(player, "mine");
  } else {
    set_animation(player, "stand", pace);
  }
}

}  // namespace loam
