/*
 * Throws a snowball as an object and, where it strikes, deals damage and may drop a layer of snow.
 */
#include "games/default/files/default/snowballs.h"

namespace loam {
namespace {

constexpr int snowball_damage = 1;

void look_like_a_snowball(ObjectProperties& properties) {
  properties.visual = Visual::sprite;
  properties.visual_size = {1, 1};
  properties.textures = {"default_snowball.png"};
}

}  // namespace

NewWielded Snowballs::snow_shoot_snowball(Use use) {
  if (!is_valid_pos(use.user.pos())) return {};
  const ObjectRef ball = builtin.item_throw(
      "default:snowball", use.user, {.on_impact = [this](const Impact& impact) { snowball_impact(impact); }});
  // A failed throw costs the player nothing.
  if (!ball) return use.stack;

  ball.change_properties(look_like_a_snowball);
  effects.play_sound("throwing_sound", {.pos = use.user.pos(), .gain = 0.7, .max_hear_distance = 10});
  if (!creative_.is_free_for(use.user.name())) use.stack.take();
  return use.stack;
}

void Snowballs::snowball_impact(const Impact& impact) {
  impact.strike(snowball_damage);
  leave_snow(round_to_node(impact.pos));
}

void Snowballs::leave_snow(NodePos pos) {
  const NodeDef& below = map.def_at(pos.below());
  // Snow needs air to lie in and a known node below that is solid or replaceable.
  if (!map.get(pos).is_air() || !below.registered || !(below.buildable_to || below.walkable)) return;
  map.set(pos, "default:snow");
  // The call takes only a position, so the snow must already stand there as a node before it can
  // fall.
  builtin.spawn_falling_node(pos);
}

}  // namespace loam
