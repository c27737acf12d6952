// The player's body: the model with its animations, the hand, the newcomer's kit and what death costs; and
// seating, the one way in which beds, seats and vehicles take a player on and give them back.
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

/// How a bed, a seat or a vehicle holds the player who is on it.
struct Seat {
  /// The object ridden; with a handle on nothing the seat is in the world, and holds the player still.
  ObjectRef vehicle;
  Attachment attachment;
  EyeOffset eye_offset;
  /// Plays as the player sits down; none leaves it to the seat's owner.
  std::string animation;
  std::optional<double> animation_speed;
  /// Why a player gets off: `stand_up` covers everything but dying and leaving the game.
  enum class Dismount { stand_up, death, leaving };
  /// Runs before anything else when the player gets off, however that happens.
  std::function<void(Player, Dismount)> on_leave;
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

  /// Gets the player off whatever they were on first. False when the vehicle cannot take them.
  bool seat(Player player, Seat seat);
  /// The player walks again, off whatever they were on; nothing happens when they are on nothing.
  /// A vehicle calls this as its rider detaches.
  void unseat(Player player, Seat::Dismount why = Seat::Dismount::stand_up);

  ByName<PlayerModel> registered_models;
  /// True while a player sits, lies or rides: from `seat` to `unseat`. The animation is then the seat's.
  ByName<bool> player_attached;

 private:
  const PlayerModel* model_of(Player player) const;
  void animate(Player player);
  void welcome(Player player);
  void give_kit(Player player) const;
  void spill_inventory(Player player);

  ByName<PlayerLooks> looks_;
  ByName<Seat> seats_;
  ByName<bool> was_sneaking_;
};

}  // namespace loam
