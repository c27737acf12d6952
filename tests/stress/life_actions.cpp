// Coming, going, moving and dying, and the passing of time.
#include "tests/stress/round.h"

namespace loam {
namespace {

Outcome pass_time(Round& round, int most_steps) {
  round.world.step(round.dice.range(1, most_steps));
  return Outcome::done();
}

Outcome look(Round& round) {
  // Both ranges overshoot in radians: 7 is more than a whole turn (about 6.28) and 2 is more than
  // straight up (about 1.57). Yaw is drawn in a statement of its own because C++ leaves the order
  // of function arguments open, and a seed must replay the same draws.
  const double yaw = round.dice.real(-7, 7);
  return round.client().look(yaw, round.dice.real(-2, 2));
}

Outcome hold_keys(Round& round) {
  Dice& dice = round.dice;
  // Braces fix the order of the six draws from left to right, so the same seed presses the same
  // keys.
  return round.client().hold_keys(
      {dice.one_in(3), dice.one_in(8), dice.one_in(8), dice.one_in(8), dice.one_in(4), dice.one_in(5)});
}

/// Also lays new ground, since blasts and digging leave little of the void's floor.
Outcome go_home(Round& round) {
  const Vec3 pos = round.home + round.dice.offset(3).centre().raised(3);
  // Half a node below the feet: feet at height 0.5 give height 0, the node stood upon.
  const NodePos ground = round_to_node(round.home.raised(-0.5));
  // Drawn outside the arranged lambda, which does nothing the other three times in four.
  const bool lays_ground = round.dice.one_in(4);
  round.arrange([&] {
    if (lays_ground) round.world.fill(Box::around(ground, {4, 0, 4}), "default:dirt_with_grass");
  });
  return round.teleport(pos);
}

/// Out of the active blocks, deep down, or to the very edge of the map.
Outcome go_far(Round& round) {
  constexpr int edge = 31000;
  const NodePos direction = round.dice.pick(six_directions);
  const NodePos pos = round.dice.one_in(3) ? direction * edge : round_to_node(round.home) + direction * 70;
  // The floor is laid before the teleport, so that there is something to land on out there.
  round.arrange([&] { round.world.fill(Box::around(pos.below(), {1, 0, 1}), "default:stone"); });
  round.remember(pos.below());
  return round.teleport(pos.centre());
}

Outcome hurt(Round& round) {
  const int damage = round.dice.range(1, player_max_hp);
  // The damage may exceed what is left: 5 points less 8 asks for -3, so values below zero reach
  // `set_hp` too.
  return round.arrange([&] { round.player().set_hp(round.player().hp() - damage); });
}

Outcome add_entity(Round& round) {
  const std::string name = round.dice.entity_name();
  const Vec3 pos = round.some_node().above().centre();
  round.note("spawned", name);
  return round.arrange([&] { round.engine().objects.add_entity(pos, name); });
}

Outcome remove_entity(Round& round) {
  const ObjectRef object = round.dice.pick(round.engine().objects.all());
  return round.arrange([&] { object.remove(); });
}

Outcome set_time_of_day(Round& round) {
  round.engine().clock.set_time_of_day(round.dice.real());
  return Outcome::done();
}

Outcome promote(Round& round) {
  Accounts& accounts = round.engine().accounts;
  Privileges privileges = accounts.registered_privileges();
  // Holders of these two would normally keep their items when using them and pass protection
  // checks, which would take both out of play.
  privileges.erase("creative");
  privileges.erase("protection_bypass");
  accounts.set_privileges(round.player().name(), privileges);
  return Outcome::done();
}

Outcome restart(Round& round) {
  round.restart();
  return Outcome::done();
}

// Captureless lambdas adapt the calls that need an argument or a member object to the table's one
// signature.
constexpr RandomAction life_table[] = {
    {"step", 100, [](Round& round) { return pass_time(round, 4); }},
    {"wait", 6, [](Round& round) { return pass_time(round, 100); }},
    {"look", 25, look},
    {"keys", 25, hold_keys},
    {"go-home", 12, go_home},
    {"go-far", 1, go_far},
    {"hurt", 8, hurt},
    {"respawn", 3, [](Round& round) { return round.client().respawn(); }},
    {"join", 15, [](Round& round) { return round.join(round.dice.player_name()); }},
    {"leave", 6, [](Round& round) { return round.client().leave(); }},
    {"add-entity", 15, add_entity},
    {"remove-entity", 5, remove_entity},
    {"time-of-day", 3, set_time_of_day},
    {"promote", 2, promote},
    {"save", 2, [](Round& round) { return round.engine().save(); }},
    {"restart", 1, restart},
};

}  // namespace

std::span<const RandomAction> life_actions() { return life_table; }

}  // namespace loam
