#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/error.h"
#include "engine/objects/interaction.h"
#include "engine/server/sessions.h"

namespace loam {

class Engine;

/// A slot as a player names it.
struct SlotAddress {
  struct Own {};
  struct Shared {
    std::string name;
  };
  std::variant<Own, NodePos, Shared> owner;
  std::string list;
  /// From 0. A target without one is wherever the stack fits.
  std::optional<int> slot;
};

/// Everything that one connected player can ask of the server. Nothing is taken on trust: a request that is
/// refused has changed nothing. One that is delivered may still come to nothing in the game.
class Client {
 public:
  Client(Engine& engine, Player player) : engine_(&engine), player_(player) {}

  Player player() const { return player_; }

  Outcome leave();
  Outcome respawn();
  Outcome say(std::string_view message);
  /// Radians.
  Outcome look(double yaw, double pitch);
  Outcome hold_keys(const Controls& keys);
  /// From 0.
  Outcome wield(int slot);

  /// The wielded item's `on_use`, or else a punch.
  Outcome click(const PointedThing& pointed);
  /// Punches the node and works out how long the dig takes; see `dig_time_left`.
  Outcome start_dig(NodePos pos);
  double dig_time_left() const;
  /// Refused while time is left, or when the node or the tool is no longer the same.
  Outcome finish_dig();
  /// Starts a dig, steps the server until its time has passed, and finishes it.
  Outcome dig(NodePos pos);
  Outcome rightclick(const PointedThing& pointed);
  Outcome drop();
  /// The whole stack without a count. A move out of "craftpreview" crafts once.
  Outcome move(const SlotAddress& from, const SlotAddress& to, std::optional<int> count = {});

  Outcome open_inventory();
  std::optional<OpenForm> open_form() const;
  Outcome send_fields(const Fields& fields);
  Outcome close_form();

 private:
  /// Runs a request of a player who is still connected, and then brings the world up to date with it.
  Outcome serve(const std::function<Outcome()>& request);
  /// The same for one that only a living player with "interact" may make.
  Outcome interact(const std::function<Outcome()>& request);
  Session& session() const;
  void answer(const OpenForm& form, const Fields& fields);

  Engine* engine_;
  Player player_;
};

}  // namespace loam
