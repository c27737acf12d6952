// Each animal's registration, and what several of them share.
#pragma once

#include "games/default/files/mobs_nuvo/mobs.h"

namespace loam {

void register_bear(Mobs& mobs);
void register_bunny(Mobs& mobs);
void register_chicken(Builtin& builtin, Mobs& mobs);
void register_cow(Mobs& mobs);
void register_wolf_and_dog(Mobs& mobs);
void register_kitten(Mobs& mobs);
void register_pig(Mobs& mobs);
void register_sheep(Builtin& builtin, Mobs& mobs);

/// The soils, sands and snows that animals appear on, but for those named.
std::vector<std::string> open_ground(std::initializer_list<std::string_view> except = {});
/// Animals appear by day, and not below sea level.
void spawn_by_day(Mobs& mobs, std::string_view name, std::vector<std::string> nodes, int min_light,
                  int chance);

/// The right-click handler of an animal that can be fed and protected, and no more.
std::function<void(Mob&, Player)> feed_or_protect(int meals);
/// The owner's empty hand switches between "follow" and "stand", and while sneaking sets the animal free.
/// Gives whether there was such an order.
bool take_orders(Mob& animal, Player player, double idle_velocity);

// Milk and wool come back with eating. Both give whether they have.

/// Asked after a meal from a player's hand.
bool is_well_fed(const Mob& animal);
/// Counts a mouthful of grass.
bool graze(Mob& animal);

}  // namespace loam
