/*
 * Draws loose items to living players and hands them over a moment later. Each player step looks
 * around the player and starts a pull for every item that fits, and pulled_ keeps an item from
 * being pulled twice until its delayed callback has run.
 */
#include "games/default/files/drops/drops.h"

#include "builtin/game/dropped_item.h"

namespace loam {
namespace {

constexpr double magnet_radius = 2;
constexpr double magnet_height = 1.3;
constexpr double least_age = 0.5;
constexpr double pull_time = 0.05;

}  // namespace

Drops::Drops(Builtin& builtin) : Services(builtin) {
  const auto step = [this](double, Player player) {
    if (player.hp() > 0) collect_items(player);
  };
  builtin.register_playerstep(step, engine.is_singleplayer());
}

void Drops::collect_items(Player player) {
  if (!is_valid_pos(player.pos())) return;

  const Vec3 point = player.pos().raised(magnet_height);
  for (const ObjectRef& object : objects.within(point, magnet_radius)) {
    const auto* item = object.entity<DroppedItem>();
    // An item must be older than half a second, so one just dropped is left lying for that long.
    if (!item || item->age <= least_age || item->stack().empty() || pulled_.contains(object.id())) continue;
    if (player.inventory().has_room("main", item->stack())) pull(player, object, point);
  }
}

void Drops::pull(Player player, ObjectRef item, Vec3 point) {
  item.move_to(point);
  pulled_.insert(item.id());

  // The player gets what the item holds on arrival: meanwhile it may have been punched up or merged.
  builtin.after(pull_time, [this, player, item, point, id = item.id()] {
    // Released before the early return, so that an item not handed over can be pulled again.
    pulled_.erase(id);
    auto* arrived = item.entity<DroppedItem>();
    if (!arrived || !player) return;
    effects.play_sound("item_drop_pickup", {.pos = point, .gain = 0.2, .max_hear_distance = 10});
    arrived->give_to(player);
  });
}

}  // namespace loam
