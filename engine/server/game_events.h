#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/map/chunk.h"
#include "engine/objects/objects.h"

namespace loam {

/// The answer to the inventory form (the empty name) or to a form that was shown under a name.
struct FormAnswer {
  Player player;
  std::string form;
  Fields fields;
};

/// Besides the handlers in the type definitions, this is the engine's one way into the game.
class GameEvents : public PlayerListener {
 public:
  /// Runs once, before anything else happens.
  virtual void on_start() = 0;
  virtual void on_step(double dtime) = 0;
  /// Runs while the players are still there, before the last save.
  virtual void on_shutdown() = 0;
  virtual void on_generated(const ChunkReport& report) = 0;

  /// A text refuses the join.
  virtual std::optional<std::string> on_prejoin(std::string_view name, std::string_view address) = 0;
  /// At a player's first join, before `on_join`.
  virtual void on_new_player(Player player) = 0;
  virtual void on_join(Player player) = 0;
  virtual void on_leave(Player player) = 0;
  /// True when the game has placed the player itself.
  virtual bool on_respawn(Player player) = 0;

  /// True keeps the message from the other players.
  virtual bool on_chat_message(std::string_view name, std::string_view message) = 0;
  virtual void on_form_answer(const FormAnswer& answer) = 0;
  /// Each gives the final result.
  virtual ItemStack on_craft(const Craft& craft) = 0;
  virtual ItemStack craft_predict(const Craft& craft) = 0;

  virtual void on_protection_violation(NodePos pos, std::string_view name) = 0;
  /// A player asked for what no honest client would, such as "interacted_too_far".
  virtual void on_cheat(Player player, std::string_view kind) = 0;
};

}  // namespace loam
