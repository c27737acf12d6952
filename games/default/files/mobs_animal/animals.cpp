/*
 * Holds the behaviour that different animals share: where and when they spawn, how they answer a
 * right click, and how they count food. The functions keep no state of their own and work on the
 * mob handed to them.
 */
#include "games/default/files/mobs_animal/animals.h"

namespace loam {
namespace {

constexpr double heel_velocity = 3;
constexpr int meals_to_recover = 7, mouthfuls_to_recover = 8;

}  // namespace

std::vector<std::string> open_ground(std::initializer_list<std::string_view> except) {
  std::vector<std::string> nodes = {"default:dirt",
                                    "default:sand",
                                    "default:redsand",
                                    "default:snow",
                                    "default:snowblock",
                                    "default:dirt_with_snow",
                                    "default:dirt_with_grass",
                                    "default:dirt_with_dry_grass"};
  // A name that isn't in the list is ignored.
  for (std::string_view name : except) std::erase(nodes, name);
  return nodes;
}

void spawn_by_day(Mobs& mobs, std::string_view name, std::vector<std::string> nodes, int min_light,
                  int chance) {
  mobs.spawn({.name = std::string(name),
              .nodes = std::move(nodes),
              .min_light = min_light,
              .chance = 1.0 * chance,
              .min_height = 0,
              .day_toggle = true});
}

std::function<void(Mob&, Player)> feed_or_protect(int meals) {
  // Feeding comes first, and protection is tried only if feed_tame declines. The meal count is
  // copied, so the handler can be stored.
  return [meals](Mob& animal, Player player) {
    if (!animal.mobs.feed_tame(animal, player, {meals})) animal.mobs.protect(animal, player);
  };
}

bool take_orders(Mob& animal, Player player, double idle_velocity) {
  // Only the owner with an empty hand gives orders. On false the animal is unchanged, and the
  // caller can treat the click as something else.
  if (!player.wielded_item().empty() || !animal.is_owned_by(player)) return false;
  // Sneaking sets the animal free. Otherwise clicks alternate: a follower stands, and one that
  // stands or roams follows.
  animal.order = player.controls().sneak            ? MobOrder::free
                 : animal.order == MobOrder::follow ? MobOrder::stand
                                                    : MobOrder::follow;
  animal.state = animal.order == MobOrder::stand ? MobState::stand : MobState::walk;
  // A follower walks at 3 to keep up; the other orders bring back the animal's own pace.
  animal.movement.walk_velocity = animal.order == MobOrder::follow ? heel_velocity : idle_velocity;
  return true;
}

bool is_well_fed(const Mob& animal) { return animal.breeding.food >= meals_to_recover; }

bool graze(Mob& animal) {
  // Counts on the same field as is_well_fed. From 0, seven calls give false, and the eighth gives
  // true and starts over.
  if (++animal.breeding.food < mouthfuls_to_recover) return false;
  animal.breeding.food = 0;
  return true;
}

}  // namespace loam
