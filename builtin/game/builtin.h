// What every module stands on: registration (registry.h), the callback lists (callbacks.h), and here the
// things that happen to items and nodes whichever module they belong to.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builtin/game/callbacks.h"
#include "builtin/game/player_steps.h"
#include "builtin/game/registry.h"
#include "engine/core/deferred_calls.h"

namespace loam {

struct Placed {
  /// What is left in the hand.
  ItemStack stack;
  bool placed = false;
};

struct PlaceOptions {
  std::optional<int> param2;
  bool skip_after_place = false;
};

struct Impact {
  /// Nobody once the thrower has left.
  Player thrower;
  Vec3 pos;
  /// The thrower's look at the launch.
  Vec3 dir;
  /// Nothing when a node stopped the flight.
  ObjectRef hit;

  /// Punches what was hit, in the thrower's name, with that much "fleshy" damage.
  void strike(int damage) const;
};

struct Throw {
  double speed = 19;
  double acceleration = -3;
  std::function<void(const Impact&)> on_impact;
};

class Builtin : public Registry, public Callbacks {
 public:
  explicit Builtin(Engine& engine);

  // Time.

  /// Runs the call once, after the delay. Capture handles and values, never an entity's `this`.
  void after(double seconds, std::function<void()> call);
  void register_playerstep(PlayerStep step, bool force = false);
  /// The same, called for each player of the batch.
  void register_playerstep(std::function<void(double dtime, Player)> step, bool force = false);
  PlayerIter get_player_iter() const { return PlayerIter(engine.objects); }
  int players_per_step;

  // Placing.

  Placed item_place_node(Use use, const PlaceOptions& options = {});
  /// A place handler for nodes such as trunks, which turn to the pointed face and the placer's look.
  NewWielded rotate_node(const Use& use);
  /// Lets the pointed node's right-click handler answer, unless it has none or the user sneaks.
  /// Gives what is then in the hand; nothing when the click is still the caller's to handle.
  std::optional<ItemStack> forward_rightclick(const Use& use);
  /// The pointed node if it can be built into, or else the cell in front if that can.
  std::optional<NodePos> placement_target(const PointedThing& pointed) const;
  /// Runs every place hook, and gives whether the placed item stays in the hand.
  bool run_place_hooks(const Placement& placement);
  /// Whether the position is protected against the player, who does not hold "protection_bypass".
  bool is_protected_from(NodePos pos, Player player) const;

  // Digging.

  std::vector<ItemStack> get_node_drops(Node node, std::string_view tool = {});
  std::function<void(NodePos, const std::vector<ItemStack>& drops, Player digger)> handle_node_drops;
  /// Adds wear to the tool, and plays its break sound at `pos` when that is the end of it.
  void wear_out(ItemStack& tool, int wear, Vec3 pos);

  // Loose items; see dropped_item.h.

  /// A handle on nothing when the stack is empty or the entity cannot be added.
  ObjectRef spawn_item(Vec3 pos, const ItemStack& stack);
  ObjectRef spawn_item(Vec3 pos, std::string_view item_string);
  /// Sends every stack of the list through `item_drop`. Only what was dropped leaves its slot.
  void drop_list(const Inventory& inventory, std::string_view list, ObjectRef dropper, Vec3 pos);
  /// Adds to the player's list "main", and spawns what does not fit at `pos`, by default the player's own.
  void give_or_drop(Player player, const ItemStack& stack, std::optional<Vec3> pos = {});
  void give_or_drop(Player player, std::string_view item_string, std::optional<Vec3> pos = {});
  /// The wisp of smoke over something that has burnt.
  void add_smoke_puff(Vec3 pos);
  /// The setting "movement_gravity" as it is now.
  double gravity() const;

  // Eating and throwing.

  /// Makes the `on_use` of a food.
  UseHandler item_eat(int hp_change, std::string replacement = {});
  std::function<NewWielded(const Meal&)> do_item_eat;
  /// Puts what a used-up item leaves behind into the hand if that is empty now, or else into "main", or else
  /// on the ground. Gives the hand's stack.
  ItemStack hand_back(Player player, ItemStack hand, std::string_view replacement);
  /// Launches the entity type of that name, or else a thrown item that shows the item of that name.
  ObjectRef item_throw(std::string_view name, Player thrower, Throw launch = {});

  // Falling.

  /// Lets the unsupported nodes at and around a changed position fall or drop, and those that they held.
  void check_for_falling(NodePos pos);
  bool check_single_for_falling(NodePos pos);
  bool spawn_falling_node(NodePos pos);
  /// Whether an attached node would be held at the position.
  bool check_attached_node(NodePos pos, Node node) const;

 private:
  void set_up_placing();
  void set_up_digging();
  void set_up_dropping();
  void set_up_eating();
  void set_up_throwing();
  void set_up_falling();

  bool dig(const Dig& dig);
  void wear_wielded_item(const Dig& dig);
  /// Logs and reports an attempt at a protected position.
  bool refuse_if_protected(NodePos pos, Player player, std::string_view deed);
  NewWielded drop(const ItemStack& stack, ObjectRef dropper, Vec3 pos);
  NewWielded eat(const Meal& meal);
  bool start_falling(NodePos pos, Metadata meta, int level);
  void drop_node(NodePos pos, Node node);

  PlayerSteps player_steps_;
  DeferredCalls deferred_calls_;
  const NodeSet& falling_nodes_ = engine.types.node_set({"group:falling_node"});
  const NodeSet& attached_nodes_ = engine.types.node_set({"group:attached_node"});
};

}  // namespace loam
