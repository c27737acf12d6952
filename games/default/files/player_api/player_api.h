// The player's body: the model with its animations, the hand, the newcomer's kit and what death costs.
#pragma once

#include "builtin/game/services.h"

namespace loam {

struct PlayerModel {
  double animation_speed = 30;
  std::vector<std::string> textures;
  ByName<FrameRange> animations;
  Vec2 visual_size{1, 1};
  /// The player's box stays as it is when absent.
  std::optional<Aabb> collisionbox;
  double stepheight = 0.6;
  double eye_height = 1.47;
};

/// Each part is empty until it has been set.
struct PlayerLooks {
  std::string model;
  std::vector<std::string> textures;
  std::string animation;
};

class PlayerApi : Services {
 public:
  explicit PlayerApi(Builtin& builtin);

  void register_model(std::string_view name, PlayerModel model);
  /// A model that is not registered shows as a flat sprite.
  void set_model(Player player, std::string_view name);
  /// The model's own when none are given.
  void set_textures(Player player, std::optional<std::vector<std::string>> textures = {});
  /// Nothing happens when that animation plays already, at whatever speed.
  void set_animation(Player player, std::string_view name, std::optional<double> speed = {});
  PlayerLooks get_animation(Player player) const;

  ByName<PlayerModel> registered_models;
  /// True while a player sits, lies or rides. Whoever sets it chooses the animation.
  ByName<bool> player_attached;

 private:
  const PlayerModel* model_of(Player player) const;
  void animate(Player player);
  void welcome(Player player);
  void give_kit(Player player) const;
  void spill_inventory(Player player);

  ByName<PlayerLooks> looks_;
  ByName<bool> was_sneaking_;
};

}  // namespace loam
