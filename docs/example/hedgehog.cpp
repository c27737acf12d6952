/*
 * Adds a berry, a bramble that ripens, an animal and a chat command, all from the constructor. It
 * must run while the module "hedgehog" loads, since the item names carry that prefix without a
 * leading colon. The bramble goes round in a circle: a timer ripens it, then `pick` drops berries
 * and puts the unripe node back.
 */
#include "docs/example/hedgehog.h"

#include "games/default/files/default/sounds.h"

namespace loam {
namespace {

constexpr double ripening_time = 60;
constexpr double earshot = 16;

}  // namespace

// The handlers capture `this`, so the object must live as long as they can be called.
Hedgehog::Hedgehog(Builtin& builtin, Mobs& mobs) : Services(builtin) {
  builtin.register_craftitem("hedgehog:berry", {.description = "Berry", .on_use = builtin.item_eat(1)});
  register_bramble();
  register_creature(mobs);
  builtin.register_chatcommand(
      "hedgehogs",
      {
          .description = "Count the hedgehogs around you",
          .run = [this](const std::string& caller, std::string_view) { return count_near(caller); },
      });
}

void Hedgehog::register_bramble() {
  NodeDef bramble{
      .description = "Bramble",
      .groups = {{"snappy", 3}, {"attached_node", 1}},
      .drawtype = DrawType::plantlike,
      .tiles = {"hedgehog_bramble.png"},
      .carries_light = true,
      .walkable = false,
      .drop = "hedgehog:bramble",
      .sounds = node_sound_leaves_defaults(),
  };
  // Copied before the handlers are set, so the ripe node has no timer handlers of its own.
  NodeDef ripe = bramble;

  bramble.on_construct = [this](NodePos pos) { map.start_timer(pos, ripening_time); };
  bramble.on_timer = [this](NodePos pos, double) {
    map.set(pos, "hedgehog:bramble_ripe");
    // False keeps the timer from starting again.
    return false;
  };
  builtin.register_node("hedgehog:bramble", bramble);

  ripe.groups.set("not_in_creative_inventory", 1);
  ripe.on_rightclick = [this](const NodeClick& click) { return pick(click); };
  builtin.register_node("hedgehog:bramble_ripe", ripe);

  recipes.add_shapeless({"hedgehog:bramble", {"group:sapling", "group:stick"}});
}

NewWielded Hedgehog::pick(const NodeClick& click) {
  // Placing the unripe node runs its `on_construct`, which starts the next 60 seconds.
  map.set(click.pos, "hedgehog:bramble");
  builtin.item_drop(types.stack("hedgehog:berry 3"), {}, click.pos.centre());
  return click.stack;
}

void Hedgehog::register_creature(Mobs& mobs) {
  mobs.register_mob(
      "hedgehog:hedgehog",
      {
          .type = MobKind::animal,
          .passive = true,
          .mesh = "hedgehog.b3d",
          .follow = {"hedgehog:berry"},
          .on_rightclick = [](Mob& mob, Player player) { mob.mobs.feed_tame(mob, player, {.count = 3}); },
      });
  mobs.spawn({.name = "hedgehog:hedgehog", .nodes = {"default:dirt_with_grass"}, .day_toggle = false});
}

Reply Hedgehog::count_near(const std::string& caller) const {
  const std::vector<ObjectRef> near = objects.within(objects.player(caller).pos(), earshot);
  // Players and other entities may be in range too, so only this entity name counts.
  const auto is_hedgehog = [](const ObjectRef& object) {
    return object.entity_name() == "hedgehog:hedgehog";
  };
  return {true, cat("Hedgehogs near you: ", std::count_if(near.begin(), near.end(), is_hedgehog))};
}

}  // namespace loam
