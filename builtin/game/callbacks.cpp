/*
 * Stores the hooks that modules register and hands the engine's events on to them. Each register
 * method files its callback under the name that registry_.loading_module() gives at that moment,
 * and the private GameEvents overrides later run the matching list. Events without an answer use
 * run; yes-or-no and refusal events use run_callbacks, where the RunMode decides whose answer
 * counts. Hit point changes and crafts loop by hand, because there each callback works on what the
 * one before it returned. The four public lists are only filled here, and no override runs them.
 */
#include "builtin/game/callbacks.h"

namespace loam {

// The public lists are declared before registry_ and log_, so they have to take the log from the
// parameter. The private lists take log_ in their default initializers, which works only while
// registry_, then log_, are declared ahead of them. The registry is held by reference and must
// outlive this object.
Callbacks::Callbacks(const Registry& registry)
    : registered_on_punchnodes(registry.engine.log),
      registered_on_placenodes(registry.engine.log),
      registered_on_dignodes(registry.engine.log),
      registered_on_item_eats(registry.engine.log),
      registry_(registry) {}

// The list keeps the origin as a string_view, so the text behind loading_module() must live as
// long as the list. This holds for the other register methods too.
void Callbacks::register_on_start(std::function<void()> callback) {
  on_start_.append(std::move(callback), registry_.loading_module());
}

// A callback may register another during a step: pushing at the end of a std::deque leaves
// references to its elements valid, so the running callback stays where it is.
void Callbacks::register_globalstep(std::function<void(double)> callback) {
  globalsteps_.append(std::move(callback), registry_.loading_module());
}

void Callbacks::register_on_shutdown(std::function<void()> callback) {
  on_shutdown_.append(std::move(callback), registry_.loading_module());
}

void Callbacks::register_on_generated(std::function<void(const ChunkReport&)> callback) {
  on_generateds_.append(std::move(callback), registry_.loading_module());
}

void Callbacks::register_on_punchnode(std::function<void(const NodePunch&)> callback) {
  registered_on_punchnodes.append(std::move(callback), registry_.loading_module());
}

void Callbacks::register_on_placenode(std::function<bool(const Placement&)> callback) {
  registered_on_placenodes.append(std::move(callback), registry_.loading_module());
}

void Callbacks::register_on_dignode(std::function<void(const Dig&)> callback) {
  registered_on_dignodes.append(std::move(callback), registry_.loading_module());
}

void Callbacks::register_on_protection_violation(std::function<void(NodePos, std::string_view)> callback) {
  on_protection_violation_.append(std::move(callback), registry_.loading_module());
}

void Callbacks::register_on_prejoinplayer(
    std::function<std::optional<std::string>(std::string_view, std::string_view)> callback) {
  on_prejoinplayers_.append(std::move(callback), registry_.loading_module());
}

void Callbacks::register_on_newplayer(std::function<void(Player)> callback) {
  on_newplayers_.append(std::move(callback), registry_.loading_module());
}

void Callbacks::register_on_joinplayer(std::function<void(Player)> callback) {
  on_joinplayers_.append(std::move(callback), registry_.loading_module());
}

void Callbacks::register_on_leaveplayer(std::function<void(Player)> callback) {
  on_leaveplayers_.append(std::move(callback), registry_.loading_module());
}

void Callbacks::register_on_dieplayer(std::function<void(Player)> callback) {
  on_dieplayers_.append(std::move(callback), registry_.loading_module());
}

void Callbacks::register_on_respawnplayer(std::function<bool(Player)> callback) {
  on_respawnplayers_.append(std::move(callback), registry_.loading_module());
}

void Callbacks::register_on_punchplayer(std::function<bool(Player, const Punch&, int)> callback) {
  on_punchplayers_.append(std::move(callback), registry_.loading_module());
}

void Callbacks::register_playerevent(std::function<void(Player, PlayerEvent)> callback) {
  playerevents_.append(std::move(callback), registry_.loading_module());
}

void Callbacks::register_on_cheat(std::function<void(Player, std::string_view)> callback) {
  on_cheats_.append(std::move(callback), registry_.loading_module());
}

void Callbacks::register_on_chat_message(std::function<bool(std::string_view, std::string_view)> callback) {
  on_chat_messages_.append(std::move(callback), registry_.loading_module());
}

void Callbacks::register_on_player_receive_fields(std::function<void(const FormAnswer&)> callback) {
  on_player_receive_fields_.prepend(std::move(callback), registry_.loading_module());
}

void Callbacks::register_on_craft(std::function<std::optional<ItemStack>(const Craft&)> callback) {
  on_crafts_.append(std::move(callback), registry_.loading_module());
}

void Callbacks::register_craft_predict(std::function<std::optional<ItemStack>(const Craft&)> callback) {
  craft_predicts_.append(std::move(callback), registry_.loading_module());
}

void Callbacks::register_on_item_eat(std::function<NewWielded(const Meal&)> callback) {
  registered_on_item_eats.append(std::move(callback), registry_.loading_module());
}

// Nothing is stored and no ModuleScope is opened. The callback has finished when this returns, so
// it need not outlive the call.
void Callbacks::register_on_mapgen_init(const std::function<void(const Mapgen&)>& callback) const {
  callback(registry_.engine.mapgen);
}

void Callbacks::on_start() { on_start_.run(); }
void Callbacks::on_step(double dtime) { globalsteps_.run(dtime); }
void Callbacks::on_shutdown() { on_shutdown_.run(); }
void Callbacks::on_generated(const ChunkReport& report) { on_generateds_.run(report); }
void Callbacks::on_new_player(Player player) { on_newplayers_.run(player); }
void Callbacks::on_join(Player player) { on_joinplayers_.run(player); }
void Callbacks::on_leave(Player player) { on_leaveplayers_.run(player); }
void Callbacks::on_die(Player player) { on_dieplayers_.run(player); }
void Callbacks::on_player_event(Player player, PlayerEvent event) { playerevents_.run(player, event); }
void Callbacks::on_form_answer(const FormAnswer& answer) { on_player_receive_fields_.run(answer); }
void Callbacks::on_cheat(Player player, std::string_view kind) { on_cheats_.run(player, kind); }

void Callbacks::on_protection_violation(NodePos pos, std::string_view name) {
  on_protection_violation_.run(pos, name);
}

// The first text ends the run, and later callbacks do not hear of this join. The optional is
// tested for presence, not content, so even an empty text refuses. Without callbacks the result is
// empty.
std::optional<std::string> Callbacks::on_prejoin(std::string_view name, std::string_view address) {
  return run_callbacks(on_prejoinplayers_, RunMode::until_true, name, address);
}

// Every callback runs, even after one has returned true: false, true, false gives true. Without
// callbacks the answer is false.
bool Callbacks::on_respawn(Player player) { return run_callbacks(on_respawnplayers_, RunMode::any, player); }

// Later callbacks still hear a punch that an earlier one has answered with true, and each gets the
// same damage.
bool Callbacks::on_punch_player(Player player, const Punch& punch, int damage) {
  return run_callbacks(on_punchplayers_, RunMode::any, player, punch, damage);
}

// Registration order matters here: the first callback to return true ends the run, and those
// behind it never see the message.
bool Callbacks::on_chat_message(std::string_view name, std::string_view message) {
  return run_callbacks(on_chat_messages_, RunMode::until_true, name, message);
}

int Callbacks::on_hp_change(Player player, int change) {
  HpChange current{change};
  // Each modifier gets the change that the one before it returned. With a change of -6, a modifier
  // that halves it passes -3 to the next.
  for (std::size_t index = 0; index < hp_modifiers_.size() && !current.stop; ++index) {
    current = hp_modifiers_.call(index, player, current.change);
  }
  // This comes after the modifiers so that none can save a player whom kill is killing: at 14 hit
  // points the change becomes -14, whatever they returned. It comes before the loggers so that
  // they hear the final number.
  if (player == dying_) current.change = -player.hp();
  hp_loggers_.run(player, current.change);
  return current.change;
}

void Callbacks::kill(Player player) {
  // The former value is put back afterwards instead of being cleared, so kills can nest. If a
  // modifier kills B while A is dying, dying_ is A again once B is done, and A's change is still
  // forced.
  const Player before = std::exchange(dying_, player);
  player.set_hp(0);
  dying_ = before;
}

ItemStack Callbacks::on_craft(const Craft& craft) { return run_craft_hooks(on_crafts_, craft); }
ItemStack Callbacks::craft_predict(const Craft& craft) { return run_craft_hooks(craft_predicts_, craft); }

// The craft is taken by value because its result is overwritten on the way, so that each hook sees
// the stack chosen so far. The last hook to return a stack wins. An empty optional keeps the
// current result, while an optional that holds an empty stack replaces it. Without hooks the given
// result comes back.
ItemStack Callbacks::run_craft_hooks(const CraftHooks& hooks, Craft craft) {
  for (std::size_t index = 0; index < hooks.size(); ++index) {
    if (auto result = hooks.call(index, craft)) craft.result = std::move(*result);
  }
  return craft.result;
}

}  // namespace loam
