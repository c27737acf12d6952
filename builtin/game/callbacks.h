#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "builtin/game/callback_list.h"
#include "builtin/game/registry.h"

namespace loam {

/// Somebody eats one item of the stack in `use`.
struct Meal {
  int hp_change = 0;
  /// What is left of it, such as a bowl; empty for nothing.
  std::string replacement;
  Use use;
};

struct HpChange {
  int change = 0;
  /// Skips the modifiers that have not run yet.
  bool stop = false;
};

/// The events that modules can hook into. Callbacks run in the order of their registration unless it says
/// otherwise.
class Callbacks : public GameEvents {
 public:
  explicit Callbacks(const Registry& registry);

  /// Runs when every module has loaded, before anybody can join.
  void register_on_start(std::function<void()> callback);
  void register_globalstep(std::function<void(double dtime)> callback);
  void register_on_shutdown(std::function<void()> callback);
  void register_on_generated(std::function<void(const ChunkReport&)> callback);
  /// Calls back at once.
  void register_on_mapgen_init(const std::function<void(const Mapgen&)>& callback) const;

  void register_on_punchnode(std::function<void(const NodePunch&)> callback);
  /// True leaves the placed item in the hand.
  void register_on_placenode(std::function<bool(const Placement&)> callback);
  void register_on_dignode(std::function<void(const Dig&)> callback);
  void register_on_protection_violation(std::function<void(NodePos, std::string_view name)> callback);

  /// A text refuses the join.
  void register_on_prejoinplayer(
      std::function<std::optional<std::string>(std::string_view name, std::string_view address)> callback);
  void register_on_newplayer(std::function<void(Player)> callback);
  void register_on_joinplayer(std::function<void(Player)> callback);
  void register_on_leaveplayer(std::function<void(Player)> callback);
  void register_on_dieplayer(std::function<void(Player)> callback);
  /// True when the callback has placed the player.
  void register_on_respawnplayer(std::function<bool(Player)> callback);
  /// True spares the player the damage.
  void register_on_punchplayer(std::function<bool(Player, const Punch&, int damage)> callback);
  void register_playerevent(std::function<void(Player, PlayerEvent)> callback);
  void register_on_cheat(std::function<void(Player, std::string_view kind)> callback);
  /// A callback that gives an `HpChange` is a modifier: those run first, the newest first. Any other hears
  /// the result.
  template <typename Callback>
  void register_on_player_hpchange(Callback callback) {
    if constexpr (std::is_same_v<std::invoke_result_t<Callback, Player, int>, HpChange>) {
      hp_modifiers_.prepend(std::move(callback), registry_.loading_module());
    } else {
      hp_loggers_.append(std::move(callback), registry_.loading_module());
    }
  }

  /// Sets the hit points to 0 through the modifiers, which hear it but cannot spare the player.
  void kill(Player player);

  /// True when the message was handled.
  void register_on_chat_message(
      std::function<bool(std::string_view name, std::string_view message)> callback);
  /// The newest runs first; every one runs.
  void register_on_player_receive_fields(std::function<void(const FormAnswer&)> callback);
  /// A stack replaces the result.
  void register_on_craft(std::function<std::optional<ItemStack>(const Craft&)> callback);
  void register_craft_predict(std::function<std::optional<ItemStack>(const Craft&)> callback);
  /// A stack ends the meal and goes into the hand.
  void register_on_item_eat(std::function<NewWielded(const Meal&)> callback);

  // The lists that the game runs itself, such as a module that places or removes nodes by its own code.
  CallbackList<void(const NodePunch&)> registered_on_punchnodes;
  CallbackList<bool(const Placement&)> registered_on_placenodes;
  CallbackList<void(const Dig&)> registered_on_dignodes;
  CallbackList<NewWielded(const Meal&)> registered_on_item_eats;

  // The lists that only the engine runs, to look at.
  const CallbackList<void(double)>& registered_globalsteps() const { return globalsteps_; }
  const CallbackList<void(Player)>& registered_on_joinplayers() const { return on_joinplayers_; }

 private:
  using CraftHooks = CallbackList<std::optional<ItemStack>(const Craft&)>;

  void on_start() override;
  void on_step(double dtime) override;
  void on_shutdown() override;
  void on_generated(const ChunkReport& report) override;
  std::optional<std::string> on_prejoin(std::string_view name, std::string_view address) override;
  void on_new_player(Player player) override;
  void on_join(Player player) override;
  void on_leave(Player player) override;
  void on_die(Player player) override;
  bool on_respawn(Player player) override;
  int on_hp_change(Player player, int change) override;
  bool on_punch_player(Player player, const Punch& punch, int damage) override;
  void on_player_event(Player player, PlayerEvent event) override;
  bool on_chat_message(std::string_view name, std::string_view message) override;
  void on_form_answer(const FormAnswer& answer) override;
  ItemStack on_craft(const Craft& craft) override;
  ItemStack craft_predict(const Craft& craft) override;
  void on_protection_violation(NodePos pos, std::string_view name) override;
  void on_cheat(Player player, std::string_view kind) override;

  static ItemStack run_craft_hooks(const CraftHooks& hooks, Craft craft);

  const Registry& registry_;
  Log& log_ = registry_.engine.log;
  CallbackList<void(double)> globalsteps_{log_};
  CallbackList<void()> on_start_{log_}, on_shutdown_{log_};
  CallbackList<void(const ChunkReport&)> on_generateds_{log_};
  CallbackList<void(NodePos, std::string_view)> on_protection_violation_{log_};
  CallbackList<std::optional<std::string>(std::string_view, std::string_view)> on_prejoinplayers_{log_};
  CallbackList<void(Player)> on_newplayers_{log_}, on_joinplayers_{log_}, on_leaveplayers_{log_},
      on_dieplayers_{log_};
  CallbackList<bool(Player)> on_respawnplayers_{log_};
  CallbackList<bool(Player, const Punch&, int)> on_punchplayers_{log_};
  CallbackList<void(Player, PlayerEvent)> playerevents_{log_};
  CallbackList<void(Player, std::string_view)> on_cheats_{log_};
  CallbackList<HpChange(Player, int)> hp_modifiers_{log_};
  CallbackList<void(Player, int)> hp_loggers_{log_};
  /// Whom `kill` is killing.
  Player dying_;
  CallbackList<bool(std::string_view, std::string_view)> on_chat_messages_{log_};
  CallbackList<void(const FormAnswer&)> on_player_receive_fields_{log_};
  CraftHooks on_crafts_{log_}, craft_predicts_{log_};
};

}  // namespace loam
