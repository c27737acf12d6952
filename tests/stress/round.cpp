/*
 * Plays random actions on one world and checks after each that the game still holds together. The
 * constructor derives the world from the seed and builds a weighted deck; play() makes sure that
 * somebody is in the game, then draws an action and runs it. Both play() and finish() go through
 * guarded(), which turns an exception, an unexpected warning or a broken object into a refusal. An
 * action that is itself refused counts as normal play.
 */
#include "tests/stress/round.h"

#include <iostream>

#include "builtin/game/dropped_item.h"
#include "engine/server/player_checks.h"

namespace loam {
namespace {

constexpr std::size_t remembered_places = 24;

/// Earned by a node that was set with a `param2` that no play gives it.
constexpr std::string_view fair_complaint = "[lumicors_noteblock] No soundname found, test param2";

// The lowest three bits of the seed pick the kind of world, and the rest is rolled. Seed 5 is odd,
// so multiplayer; 5 / 2 % 2 is 0, so survival; 5 / 4 % 2 is 1, so generated land.
WorldOptions options_for(std::uint64_t seed) {
  Random random(mix_seed(seed, 0));
  const auto flag = [](bool on) { return on ? "true" : "false"; };
  WorldOptions options{
      .multiplayer = seed % 2 == 1,
      .settings = {{"name", std::string(cast_names[0])},
                   {"creative_mode", flag(seed / 2 % 2 == 1)},
                   {"enable_damage", flag(!random.one_in(8))},
                   {"enable_rollback_recording", flag(random.one_in(2))},
                   {"active_block_range", "1"}},
      .platform = random.one_in(4) ? "Android" : "Linux",
      .seed = seed,
  };
  if (seed / 4 % 2 == 1) {
    options.generator = random.one_in(4) ? "v6" : "v7";
  } else {
    options.settings.emplace_back("static_spawnpoint", "0,0.5,0");
  }
  return options;
}

bool is_sound(ObjectRef object) {
  return object.pos().is_finite() && object.velocity().is_finite() && object.hp() >= 0;
}

}  // namespace

Round::Round(std::uint64_t seed, bool traces)
    : world(options_for(seed)), dice(seed, world), home(engine().spawn_point()), traces_(traces) {
  // A round that leans towards a few actions gets deeper than one that does a little of everything.
  for (const auto actions : {hand_actions(), form_actions(), chat_actions(), life_actions()}) {
    // The factor is rolled for each action, not for each group: a weight of 3 and a roll of 2 put
    // six pointers into the deck.
    for (const RandomAction& action : actions)
      deck_.insert(deck_.end(), action.weight * dice.range(1, 4), &action);
  }
}

Outcome Round::play() {
  return guarded([this] {
    if (engine().should_stop()) restart();
    choose_player();
    const RandomAction& action = *dice.pick(deck_);
    trace(cat(player_.name(), " at ", player_.pos(), ": ", action.name));
    const Outcome outcome = action.run(*this);
    if (!outcome) trace(cat("  refused: ", outcome.reason()));
    ++tally[outcome ? "delivered" : "refused"][std::string(action.name)];
  });
}

Outcome Round::finish() {
  return guarded([this] {
    restart();
    choose_player();
    world.wait(1);
  });
}

Outcome Round::guarded(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    return Outcome::refused(error.what());
  }
  return check_health();
}

/// A handler that fails is among the log's errors.
Outcome Round::check_health() {
  // The exchange empties the recording, so a warning is judged once and does not fail the next
  // turn too. The loop keeps the old recording alive, since it binds to a member of the temporary.
  for (const std::string& line : std::exchange(world.seen, {}).warnings) {
    if (line != fair_complaint) return Outcome::refused(cat("The log says: ", line));
  }
  for (const ObjectRef& object : engine().objects.all()) {
    if (!is_sound(object)) return Outcome::refused(cat("The object #", object.id(), " is out of order"));
  }
  return Outcome::done();
}

void Round::note(std::string_view topic, std::string_view name) {
  trace(cat("  ", topic, ' ', name));
  ++tally[std::string(topic)][std::string(name)];
}

void Round::trace(std::string_view text) const {
  if (traces_) std::cout << text << std::endl;
}

void Round::restart() {
  trace("restart");
  // World::restart() destroys the engine, so the handle is dropped first; choose_player() then
  // picks anew.
  player_ = {};
  world.restart();
}

/// What the dice took from a player's account is given back, or soon nobody could play.
Outcome Round::join(const std::string& name) {
  if (dice.one_in(2)) {
    engine().bans.lift(name);
    if (engine().accounts.find(name)) engine().accounts.set_password(name, "");
  }
  return engine().join({.name = name});
}

void Round::choose_player() {
  // A refused join only means another roll, but a stopping engine would refuse them all, so the
  // error ends the loop.
  while (engine().objects.players().empty()) {
    const Outcome joined = join(dice.player_name());
    if (engine().should_stop()) throw Error(joined.reason());
  }
  if (!player_ || dice.one_in(4)) player_ = dice.pick(engine().objects.players());
  if (player_.hp() == 0 && dice.one_in(3)) client().respawn();
  if (!check_can_interact(engine(), player_) && dice.one_in(10)) {
    engine().accounts.set_privileges(player_.name(), {"interact", "shout"});
  }
}

Outcome Round::teleport(Vec3 pos) const {
  return arrange([&] {
    player_.set_pos(pos);
    engine().prepare_land();
  });
}

void Round::approach(Vec3 pos) {
  if (distance(player_.eye_pos(), pos) < player_.reach() || dice.one_in(20)) return;
  if (dice.one_in(2)) arrange([this] { player_.detach(); });
  teleport(pos + dice.offset(1).centre());
}

void Round::remember(NodePos pos) {
  if (places_.size() == remembered_places) places_.erase(places_.begin());
  places_.push_back(pos);
}

NodePos Round::some_node() {
  // With places known, two calls in three try one, and a third of those take the latest. If it
  // cannot be pointed at, the search below usually takes over, around a player who may already
  // have been moved there.
  if (!places_.empty() && !dice.one_in(3)) {
    const NodePos place = dice.one_in(3) ? places_.back() : dice.pick(places_);
    approach(place.centre());
    if (engine().map.def_at(place).pointable || dice.one_in(10)) return place;
  }
  NodePos pos;
  for (int tries = 0; tries < 12; ++tries) {
    pos = round_to_node(player_.pos()) + dice.offset(2);
    if (engine().map.def_at(pos).pointable) break;
  }
  return pos;
}

ObjectRef Round::some_object() {
  const std::vector<ObjectRef> objects = engine().objects.all();
  ObjectRef object = dice.one_in(3) ? objects.back() : dice.pick(objects);
  // Eight rerolls at most, so that a world with only the player and dropped items still gives an
  // answer, which is then one of these.
  for (int tries = 0; tries < 8 && (object == player_ || object.entity<DroppedItem>()); ++tries) {
    object = dice.pick(objects);
  }
  approach(object.pos());
  return object;
}

}  // namespace loam
