/*
 * Fills and empties buckets by way of one table, liquids_, keyed by node name. register_liquid
 * enters a liquid there and registers its full bucket. use_empty looks up the pointed node and
 * passes a source on to take, while a full bucket calls pour with the source name it was
 * registered with. Both ask refuse_if_protected before they change the map. Milk stays out of the
 * table: it is drunk, not poured.
 */
#include "games/default/files/bucket/bucket.h"

namespace loam {
namespace {

constexpr auto empty_bucket = "bucket:bucket_empty";
/// On a server nothing is poured against a node above this, so that nobody floods the land from a tower.
constexpr int highest_pour_on_servers = 8;

}  // namespace

Bucket::Bucket(Builtin& builtin, const Creative& creative) : Services(builtin), creative_(creative) {
  register_empty_bucket();
  register_full_buckets();
  builtin.register_alias("bucket", empty_bucket);
  builtin.register_alias("bucket_water", "bucket:bucket_water");
  builtin.register_alias("bucket_lava", "bucket:bucket_lava");
  builtin.register_alias("mobs:bucket_milk", "bucket:bucket_milk");
}

void Bucket::register_empty_bucket() {
  builtin.register_craftitem(empty_bucket, {
                                               .description = "Empty Bucket",
                                               .inventory_image = "bucket.png",
                                               .liquids_pointable = true,
                                               .on_use = [this](const Use& use) { return use_empty(use); },
                                           });
  constexpr auto steel = "default:steel_ingot";
  recipes.add_shaped({empty_bucket, {{steel, "", steel}, {"", steel, ""}}});
}

void Bucket::register_full_buckets() {
  // Builds all names from one word: "river_water" gives "default:river_water_source",
  // "bucket:bucket_river_water" and "bucket_river_water.png".
  const auto of = [](std::string_view liquid, std::string_view title, Groups groups,
                     bool force_renew = false) {
    return BucketLiquid{
        .source = cat("default:", liquid, "_source"),
        .flowing = cat("default:", liquid, "_flowing"),
        .itemname = cat("bucket:bucket_", liquid),
        .inventory_image = cat("bucket_", liquid, ".png"),
        .description = cat(title, " Bucket"),
        .groups = std::move(groups),
        .force_renew = force_renew,
    };
  };
  register_liquid(of("water", "Water", {{"water_bucket", 1}}));
  register_liquid(of("river_water", "River Water", {{"water_bucket", 1}}, true));
  register_liquid(of("lava", "Lava", {}));
  // The third part is what stays behind in the furnace, so burning lava does not use up the
  // bucket.
  recipes.add_fuel({"bucket:bucket_lava", 60, {{"bucket:bucket_lava", empty_bucket}}});

  builtin.register_craftitem("bucket:bucket_milk",
                             {
                                 .description = "Milk Bucket",
                                 .groups = {{"food_milk", 1}, {"flammable", 3}, {"food", 1}},
                                 .inventory_image = "bucket_milk.png",
                                 .stack_max = 1,
                                 .on_use = builtin.item_eat(8, empty_bucket),
                             });
}

void Bucket::register_liquid(const BucketLiquid& liquid) {
  liquids_[liquid.source] = liquids_[liquid.flowing] = liquid;
  // The liquid is in the table by now, so liquids() lists it, but without an item use_empty treats
  // it like any other node.
  if (liquid.itemname.empty()) return;
  builtin.register_craftitem(
      liquid.itemname,
      {
          .description = liquid.description,
          .groups = liquid.groups,
          .inventory_image = liquid.inventory_image,
          .stack_max = 1,
          .liquids_pointable = true,
          .on_place = [this, source = liquid.source](const Use& use) { return pour(source, use); },
      });
}

NewWielded Bucket::use_empty(const Use& use) {
  const PointedThing& pointed = use.pointed;
  if (pointed.is_object()) {
    // An item's on_use replaces the ordinary punch, so the punch is dealt here. A rest of 1
    // against an interval of 1 makes it a full one.
    pointed.object.punch(
        {.puncher = use.user, .time_from_last_punch = 1, .tool = ToolCapabilities{.full_punch_interval = 1}});
  } else if (pointed.is_node()) {
    const Node node = map.get(pointed.under);
    const NodeDef& def = types.def(node);
    const auto found = liquids_.find(def.name);
    // The table also answers to flowing names. Pointing at "default:water_flowing" finds the water
    // entry, but its source has another name, so nothing is taken and the node is punched instead.
    if (found != liquids_.end() && found->second.source == def.name && !found->second.itemname.empty()) {
      return take(found->second, use);
    }
    if (def.on_punch) def.on_punch({pointed.under, node, use.user, pointed});
  }
  // The punch may have changed the hand.
  return {};
}

NewWielded Bucket::take(const BucketLiquid& liquid, Use use) {
  const NodePos pos = use.pointed.under;
  if (refuse_if_protected(pos, use.user, cat("take ", liquid.source))) return {};
  // River water with a second source beside it stays where it is; a lone source, or any source of
  // plain water or lava, is removed.
  if (!liquid.force_renew || !map.find_near(pos, 1, liquid.source)) map.remove(pos);
  use.stack.take();
  return builtin.hand_back(use.user, use.stack, liquid.itemname);
}

NewWielded Bucket::pour(const std::string& source, const Use& use) {
  if (auto stack = builtin.forward_rightclick(use)) return stack;
  const std::optional<NodePos> target = builtin.placement_target(use.pointed);
  if (!target) return {};
  // The height is that of the node pointed at, not of the place filled: on top of a node at 8 the
  // liquid may go to 9, but against a node at 9 it is refused.
  if (!engine.is_singleplayer() && use.pointed.under.y > highest_pour_on_servers) {
    engine.chat_send_player(use.user.name(), "Too much liquid is bad, right?");
    return {};
  }
  // Protection is checked where the liquid will be, which can be a different node from the one
  // pointed at.
  if (refuse_if_protected(*target, use.user, cat("place ", source))) return {};

  map.set(*target, source);
  // Full buckets do not stack, so replacing the whole stack with one empty bucket loses nothing.
  return creative_.is_free_for(use.user.name()) ? use.stack : types.stack(empty_bucket);
}

// Returns true when the deed must not go on, and has then already logged it and recorded the
// violation. A user without a name is logged as "A mod".
bool Bucket::refuse_if_protected(NodePos pos, Player player, std::string_view deed) {
  const std::string name = player.name();
  if (!engine.protection.is_protected(pos, name)) return false;
  log.action(name.empty() ? "A mod" : name, " tried to ", deed, " at protected position ", pos,
             " with a bucket");
  engine.protection.record_violation(pos, name);
  return true;
}

}  // namespace loam
