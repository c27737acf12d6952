// Using items on nodes, on objects and on nothing.
#include "tests/stress/round.h"

namespace loam {
namespace {

void hold(Round& round, const ItemDef& type) {
  const ItemStack stack = round.dice.stack_of(type);
  round.player().set_wielded_item(stack);
}

// Leaves the hand alone 1 time in 3, empties it 1 time in 5 of the rest (2/15) and otherwise takes
// a random item (8/15). Actions often meet whatever an earlier action left in the hand.
void maybe_change_item(Round& round) {
  if (round.dice.one_in(3)) return;
  if (round.dice.one_in(5)) return round.player().set_wielded_item({});
  hold(round, round.dice.item_type());
}

void hold_some_tool(Round& round) {
  // Draws until an item with tool capabilities turns up. The limit of 50 keeps this from running
  // forever where few or no tools are registered; the hand is then emptied, so the caller never
  // goes on with the old item.
  for (int tries = 0; tries < 50; ++tries) {
    if (const ItemDef& type = round.dice.item_type(); type.tool_capabilities) return hold(round, type);
  }
  round.player().set_wielded_item({});
}

// The face pointed at is the top one half the time, and otherwise a pick from the six, which may
// again be the top.
PointedThing at_some_node(Round& round) {
  const NodePos under = round.some_node();
  return PointedThing::at_node(
      under, round.dice.one_in(2) ? under.above() : under + round.dice.pick(six_directions));
}

PointedThing at_some_object(Round& round) { return PointedThing::at_object(round.some_object()); }

/// Only what the engine delivers counts for the tally.
Outcome press(Round& round, Outcome (Client::*button)(const PointedThing&), const PointedThing& pointed) {
  // Both names are read before the button is pressed, because the press may use up the item,
  // change the node or remove the object.
  const std::string item = round.player().wielded_item().name();
  const std::string target =
      pointed.is_node() ? round.engine().map.name_at(pointed.under) : pointed.object.entity_name();
  round.trace(cat("  with ", item, " on ", target, ' ',
                  pointed.is_node() ? pointed.under.centre() : pointed.object.pos()));

  const Outcome outcome = (round.client().*button)(pointed);
  if (outcome && !item.empty()) round.note("item", item);
  if (outcome && !target.empty()) round.note(pointed.is_node() ? "node" : "entity", target);
  return outcome;
}

Outcome place(Round& round) {
  const PointedThing pointed = at_some_node(round);
  hold(round, round.dice.item_type());
  const Outcome outcome = press(round, &Client::rightclick, pointed);
  // `above` is the cell in front of the face, where a placed node would normally go.
  if (outcome) round.remember(pointed.above);
  return outcome;
}

// Button and aim are template arguments, so each pairing becomes a plain function without state
// that fits the constexpr table below.
template <Outcome (Client::*button)(const PointedThing&), PointedThing (*aim)(Round&)>
Outcome use(Round& round) {
  const PointedThing pointed = aim(round);
  maybe_change_item(round);
  return press(round, button, pointed);
}

PointedThing at_nothing(Round&) { return {}; }

/// Feeding, taming and killing all take more than one click.
Outcome pester(Round& round) {
  const PointedThing pointed = at_some_object(round);
  // Button and target are drawn once and kept for all the clicks; only the item may be altered
  // beforehand.
  const auto button = round.dice.one_in(2) ? &Client::click : &Client::rightclick;
  button == &Client::click ? hold_some_tool(round) : maybe_change_item(round);
  const Outcome first = press(round, button, pointed);
  // The object is tested again before each further press, since the one before may have killed or
  // removed it. Up to ten more presses follow, a world step ahead of each, but only the first
  // press decides the outcome given back.
  for (int more = round.dice.range(1, 10); more > 0 && pointed.object; --more) {
    round.world.step();
    press(round, button, pointed);
  }
  return first;
}

/// Most creatures and nodes answer to only a few items.
template <PointedThing (*aim)(Round&)>
Outcome try_many_items(Round& round) {
  const PointedThing pointed = aim(round);
  Outcome outcome;
  // Relies on a default `Outcome` testing true, or the loop would not start. It ends at the first
  // press that is refused, or after 30 draws.
  for (int left = 30; left > 0 && outcome; --left) {
    const ItemDef& type = round.dice.item_type();
    // Right-clicking a node with a node item would normally build against it instead of trying the
    // item on it. A skipped draw still uses up one of the 30.
    if (type.kind == ItemKind::node && pointed.is_node()) continue;
    hold(round, type);
    outcome =
        press(round, type.on_use && round.dice.one_in(2) ? &Client::click : &Client::rightclick, pointed);
  }
  return outcome;
}

Outcome start_dig(Round& round) {
  const NodePos pos = round.some_node();
  hold_some_tool(round);
  round.trace(cat("  ", round.engine().map.name_at(pos), ' ', pos));
  return round.client().start_dig(pos);
}

Outcome finish_dig(Round& round) { return round.client().finish_dig(); }

Outcome dig(Round& round) {
  constexpr double patience = 1.5;
  if (Outcome started = start_dig(round); !started) return started;
  // The dig is finished whether or not the time ran out within `patience`, so slow digs get
  // finished too early as well.
  round.world.wait_until([&] { return round.client().dig_time_left() == 0; }, patience);
  return finish_dig(round);
}

/// What a blast or a careless module would do.
Outcome dig_at_once(Round& round) {
  const NodePos pos = round.some_node();
  // One time in four the digger is an empty `Player`, so digging callbacks also run with no player
  // behind them.
  const Player digger = round.dice.one_in(4) ? Player() : round.player();
  round.trace(cat("  ", round.engine().map.name_at(pos), ' ', pos));
  return round.arrange([&] { round.engine().dig_node(pos, digger); });
}

/// A row, so that wires, rails and liquids connect. Placing alone would not bring up every node and `param2`.
Outcome set_nodes(Round& round) {
  NodePos pos = at_some_node(round).above;
  const NodePos direction = round.dice.pick(six_directions);
  const NodeDef& type = round.dice.node_type();
  // Mostly 0 to 3, but one time in eight the whole byte range.
  const int param2 = round.dice.range(0, round.dice.one_in(8) ? 255 : 3);
  round.note("set", type.name);
  round.trace(cat("  param2 ", param2, " from ", pos, " towards ", direction));
  return round.arrange([&] {
    // `pos` moves on even where the map refuses a node, which leaves a gap. With 3 left from
    // (0,1,0) towards (1,0,0), the row is (0,1,0), (1,1,0) and (2,1,0).
    for (int left = round.dice.range(1, 4); left > 0; --left, pos += direction) {
      if (round.engine().map.set(pos, type.name, param2)) round.remember(pos);
    }
  });
}

Outcome drop(Round& round) {
  maybe_change_item(round);
  return round.client().drop();
}

// Begins at -1, an index that no list counted from 0 has.
Outcome wield(Round& round) { return round.client().wield(round.dice.range(-1, 9)); }

constexpr RandomAction hand_table[] = {
    {"place", 120, place},
    {"click-node", 50, use<&Client::click, at_some_node>},
    {"click-object", 25, use<&Client::click, at_some_object>},
    {"click-nothing", 20, use<&Client::click, at_nothing>},
    {"rightclick-node", 80, use<&Client::rightclick, at_some_node>},
    {"rightclick-object", 40, use<&Client::rightclick, at_some_object>},
    {"rightclick-nothing", 15, use<&Client::rightclick, at_nothing>},
    {"pester", 10, pester},
    {"try-items-on-node", 5, try_many_items<at_some_node>},
    {"try-items-on-object", 10, try_many_items<at_some_object>},
    {"dig", 15, dig},
    {"start-dig", 5, start_dig},
    {"finish-dig", 2, finish_dig},
    {"dig-at-once", 25, dig_at_once},
    {"set-nodes", 40, set_nodes},
    {"drop", 15, drop},
    {"wield", 10, wield},
};

}  // namespace

// The span points into the static table, so it stays valid for the whole run.
std::span<const RandomAction> hand_actions() { return hand_table; }

}  // namespace loam
