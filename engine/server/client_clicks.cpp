// The two mouse buttons: using, punching, digging and placing.
#include <cassert>

#include "engine/items/ignores_node_forms.h"
#include "engine/server/client.h"
#include "engine/server/node_form.h"
#include "engine/server/player_checks.h"

namespace loam {
namespace {

/// Longer than any tool needs to recover.
constexpr double time_before_first_punch = 1000;

/// What the handler gives goes into the slot that was wielded when it began.
template <typename Handler, typename Event>
void run_in_hand(Engine& engine, Player player, const ItemDef& def, const Handler& handler,
                 const Event& event) {
  if (!handler) return;
  // Read before the handler runs, because the handler may make the player wield another slot.
  const int slot = player.wield_index();
  const ModuleScope running(engine.log, def.mod_origin);
  // An answer without a stack leaves the slot alone, so a handler that edits the inventory itself
  // is not overwritten.
  if (const NewWielded stack = handler(event)) player.inventory().set_stack("main", slot, *stack);
}

void play(Engine& engine, const std::optional<NodeSound>& sound, NodePos pos) {
  if (sound) engine.effects.play_sound(sound->name, {.pos = pos.centre(), .gain = sound->gain});
}

// The node is read before its handler runs, so the handler is told what stood there when the punch
// landed, even if it replaces the node.
void punch_node(Engine& engine, Player player, const PointedThing& pointed) {
  const Node node = engine.map.get(pointed.under);
  const NodeDef& def = engine.types.def(node);
  const ModuleScope running(engine.log, def.mod_origin);
  if (def.on_punch) def.on_punch({pointed.under, node, player, pointed});
}

// Works out how long the player has paused since the last punch: one at 100.0 and the next at
// 100.4 give 0.4 seconds, and a first punch counts as fully recovered. Rounding to the microsecond
// keeps the error of subtracting two large times from making a full pause look slightly short.
void punch_object(Engine& engine, Player player, Session& session, ObjectRef object) {
  const double now = engine.clock.game_time();
  // A punch that comes one full punch interval after the last is a full one.
  const double pause =
      session.last_punch_time ? to_the_microsecond(now - *session.last_punch_time) : time_before_first_punch;
  // Stored before the punch is delivered, so a punch made from within a handler is measured from
  // this one.
  session.last_punch_time = now;
  object.punch({player, pause, player.tool_capabilities(), (object.pos() - player.pos()).normalized()});
}

// The wielded tool is asked first and the bare hand only if the tool cannot dig the node, so a
// slow tool is not replaced by a quicker hand. Nothing is returned when neither can dig it or the
// node is not diggable.
std::optional<double> dig_time(Player player, const NodeDef& def) {
  if (!def.diggable) return std::nullopt;
  auto params = dig_params(def.groups, player.tool_capabilities());
  if (!params) params = dig_params(def.groups, player.hand_capabilities());
  return params ? std::optional(params->time) : std::nullopt;
}

// Changes a copy of the controls, so that the other keys the player holds stay as they are.
void hold_dig_button(Player player, bool held) {
  Controls keys = player.controls();
  keys.dig = held;
  player.set_controls(keys);
}

void place(Engine& engine, const ItemDef& item, const Use& use) {
  // A placed node may replace the one pointed at, such as a plant that can be built over, or fill
  // the cell above it. Both are noted before the handler runs, since afterwards the old nodes are
  // gone.
  const std::pair<NodePos, Node> cells_before[] = {{use.pointed.under, engine.map.get(use.pointed.under)},
                                                   {use.pointed.above, engine.map.get(use.pointed.above)}};
  run_in_hand(engine, use.user, item, item.on_place, use);
  if (item.kind != ItemKind::node || !item.sounds) return;

  for (const auto& [pos, before] : cells_before) {
    const Node now = engine.map.get(pos);
    // A cell counts as built when something replaceable gave way to another kind of node that is
    // not air. The first such cell sounds and ends the search, so one placement makes at most one
    // sound.
    if (engine.types.def(before).buildable_to && now.id != before.id && !now.is_air()) {
      return play(engine, item.sounds->place, pos);
    }
  }
}

void rightclick_node(Engine& engine, const ItemDef& item, const Use& use) {
  const NodePos pos = use.pointed.under;
  const auto form = node_form(engine.map, pos);
  // Sneaking, or an item marked to ignore node forms, lets a player build against a node that
  // would otherwise open its form.
  if (!form || use.user.controls().sneak || item.extension<IgnoresNodeForms>())
    return place(engine, item, use);

  engine.show_form(use.user, *form);
  // Read after the form is shown, so the handler gets the node as it stands now.
  const Node node = engine.map.get(pos);
  const NodeDef& def = engine.types.def(node);
  // The handler belongs to the node, but what it returns goes into the player's wielded slot, as
  // it does for an item.
  run_in_hand(engine, use.user, def, def.on_rightclick,
              NodeClick{pos, node, use.user, use.stack, use.pointed});
}

void rightclick_object(Engine& engine, Player player, ObjectRef object) {
  Entity* entity = object.entity();
  if (!entity) return;
  const EntityDef* type = engine.objects.entity_type(object.entity_name());
  assert(type && "an object has an entity only when its type is registered");
  const ModuleScope running(engine.log, type->mod_origin);
  entity->on_rightclick(player);
}

}  // namespace

Outcome Client::click(const PointedThing& pointed) {
  return interact([&] {
    if (Outcome valid = check_target(*engine_, player_, pointed); !valid) return valid;
    // An item with `on_use` replaces the punch altogether, whatever is pointed at. Without one, a
    // click at nothing does nothing and still counts as done.
    if (const ItemDef& item = wielded_type(*engine_, player_); item.on_use) {
      run_in_hand(*engine_, player_, item, item.on_use, Use{player_.wielded_item(), player_, pointed});
    } else if (pointed.is_node()) {
      punch_node(*engine_, player_, pointed);
    } else if (pointed.is_object()) {
      punch_object(*engine_, player_, session(), pointed.object);
    }
    return Outcome::done();
  });
}

Outcome Client::rightclick(const PointedThing& pointed) {
  return interact([&] {
    if (Outcome valid = check_target(*engine_, player_, pointed); !valid) return valid;
    const ItemDef& item = wielded_type(*engine_, player_);
    // Holds the stack as it was before any handler runs.
    const Use use{player_.wielded_item(), player_, pointed};
    if (pointed.is_node()) {
      rightclick_node(*engine_, item, use);
    } else if (pointed.is_object()) {
      rightclick_object(*engine_, player_, pointed.object);
    } else {
      run_in_hand(*engine_, player_, item, item.on_secondary_use, use);
    }
    return Outcome::done();
  });
}

Outcome Client::start_dig(NodePos pos) {
  return interact([&] {
    // Checked before the position above is computed and the map is read.
    if (!is_valid_pos(pos)) return Outcome::refused(cat(pos, " is off the map"));
    const auto pointed = PointedThing::at_node(pos, pos.above());
    if (Outcome valid = check_target(*engine_, player_, pointed); !valid) return valid;

    const Node node = engine_->map.get(pos);
    const NodeDef& def = engine_->types.def(node);
    const auto duration = dig_time(player_, def);
    // A click with an item that has `on_use` uses it instead of punching, so such an item cannot
    // dig either, even if its capabilities would allow it.
    if (!duration || wielded_type(*engine_, player_).on_use) {
      const ItemStack tool = player_.wielded_item();
      return Outcome::refused(cat(tool.empty() ? "your hand" : tool.name(), " cannot dig ", def.name));
    }
    // Replaces a dig that is still under way. The node's kind, the slot and the duration are kept
    // so that `finish_dig` can compare them with what it finds then.
    session().digging =
        Session::Digging{pos, node.id, player_.wield_index(), engine_->clock.game_time(), *duration};
    hold_dig_button(player_, true);
    punch_node(*engine_, player_, pointed);
    return Outcome::done();
  });
}

// A dig of 1.5 seconds begun at 12.0 has 1.0 left at 12.5. Zero is also the answer without a
// session or a dig, so it does not by itself mean that a dig can be finished.
double Client::dig_time_left() const {
  const Session* session = engine_->sessions.find(player_);
  if (!session || !session->digging) return 0;
  const double left = session->digging->start_time + session->digging->duration - engine_->clock.game_time();
  return has_run_out(left) ? 0 : left;
}

// Runs under `serve` and not `interact`, so that a player who has died or lost the privilege still
// gets the dig ended and the button released before being refused.
Outcome Client::finish_dig() {
  return serve([&] {
    if (!session().digging) return Outcome::refused("you are not digging");
    if (dig_time_left() > 0) return Outcome::refused("the dig is not finished yet");
    // From here on the dig is over, whatever the checks below say. Being too early, above, leaves
    // it running.
    const Session::Digging dig = *std::exchange(session().digging, std::nullopt);
    hold_dig_button(player_, false);

    if (Outcome allowed = check_can_interact(*engine_, player_); !allowed) return allowed;
    // The player may have walked away since the dig began.
    if (Outcome reached = check_node_in_reach(*engine_, player_, dig.pos); !reached) return reached;
    if (engine_->map.get(dig.pos).id != dig.node)
      return Outcome::refused(cat(dig.pos, " changed during the dig"));
    // What falls into an empty hand during the dig is no change of tool, as long as it digs no slower.
    const NodeDef& def = engine_->types.def(dig.node);
    // Worked out anew with what is wielded now: a dig begun at 2.0 seconds passes if it would now
    // take 0.5, and is refused if it would take 3.0.
    const auto duration = dig_time(player_, def);
    if (player_.wield_index() != dig.wield_index || !duration || *duration > dig.duration) {
      return Outcome::refused("the tool changed during the dig");
    }

    // The definition comes from the kind of node remembered, so its sound is still at hand once
    // the node is gone. It is silent when the game declines the dig.
    if (engine_->dig_node(dig.pos, player_) && def.sounds) play(*engine_, def.sounds->dug, dig.pos);
    return Outcome::done();
  });
}

// Not one guarded request but a row of them, with whole server steps between. If the player leaves
// meanwhile, the time left becomes zero, the loop ends, and `finish_dig` refuses. If the server is
// to stop, the loop ends early and the dig is refused as unfinished.
Outcome Client::dig(NodePos pos) {
  if (Outcome started = start_dig(pos); !started) return started;
  while (dig_time_left() > 0 && !engine_->should_stop()) engine_->step();
  return finish_dig();
}

}  // namespace loam
