// Random play: a few players do whatever the dice say, and the game must neither fail nor complain.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "tests/stress/dice.h"
#include "tests/world.h"

namespace loam {

class Round;

/// One kind of thing that may happen next.
struct RandomAction {
  std::string_view name;
  /// How often, compared with the others.
  int weight;
  Outcome (*run)(Round& round);
};

std::span<const RandomAction> hand_actions();
std::span<const RandomAction> form_actions();
std::span<const RandomAction> chat_actions();
std::span<const RandomAction> life_actions();

/// How often each thing came up, by topic: "delivered", "refused", "item", "entity" and so on.
using Tally = std::map<std::string, std::map<std::string, int>>;

/// One world and what happens in it. The seed decides everything; any eight seeds in a row cover
/// single-player and server, survival and creative, void and generated land.
class Round {
 public:
  /// With `traces`, each action is printed before it is carried out.
  Round(std::uint64_t seed, bool traces);

  /// Carries out one action. Refused when that has broken the game.
  Outcome play();
  /// Restarts the world once more, so that all that has happened is also saved and loaded.
  Outcome finish();

  Engine& engine() const { return world.engine(); }
  Player player() const { return player_; }
  Client client() const { return {engine(), player_}; }
  /// Counts something for the tally.
  void note(std::string_view topic, std::string_view name);
  void trace(std::string_view text) const;

  /// Does what no player could ask for, as a module or the world's owner would.
  Outcome arrange(const std::function<void()>& work) const { return engine().run_guarded(work); }
  void restart();
  Outcome join(const std::string& name);
  Outcome teleport(Vec3 pos) const;

  /// Players keep coming back to the places where something was done.
  void remember(NodePos pos);
  /// These may bring the player within reach.
  NodePos some_node();
  ObjectRef some_object();

  World world;
  Dice dice;
  Tally tally;
  /// Where the first player arrived.
  Vec3 home;

 private:
  Outcome guarded(const std::function<void()>& work);
  void choose_player();
  void approach(Vec3 pos);
  Outcome check_health();

  const bool traces_;
  /// Each action as many times as it weighs in this round.
  std::vector<const RandomAction*> deck_;
  std::vector<NodePos> places_;
  Player player_;
};

}  // namespace loam
