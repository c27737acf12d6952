#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/effects.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "engine/items/recipes.h"
#include "engine/map/map.h"
#include "engine/mapgen/mapgen.h"
#include "engine/objects/objects.h"
#include "engine/server/accounts.h"
#include "engine/server/bans.h"
#include "engine/server/chat_commands.h"
#include "engine/server/game_events.h"
#include "engine/server/hud_bars.h"
#include "engine/server/module_storage.h"
#include "engine/server/protection.h"
#include "engine/server/rollback.h"
#include "engine/server/sessions.h"
#include "engine/server/shared_inventories.h"
#include "engine/server/shutdown_files.h"
#include "engine/server/world_record.h"

namespace loam {

struct EngineOptions {
  std::filesystem::path world_directory;
  /// For a new world; one that exists keeps its own seed and generator.
  std::uint64_t seed = 0;
  bool multiplayer = false;
  std::string platform = "Linux";
  /// Settings for this run only.
  std::vector<std::pair<std::string, std::string>> settings;
  /// Where the wall clock starts. When absent it goes on from the last save, so that a run can be repeated.
  std::optional<std::int64_t> wall_time;
};

struct Login {
  std::string name;
  std::string password;
  /// One of that name's own when empty.
  std::string address;
};

/// One running world. A game is loaded onto it, `start` is called, and from then on it is stepped.
class Engine : MapListener {
 public:
  /// Throws `Error` when the world cannot be opened as the options ask.
  Engine(const EngineOptions& options, Database& database, Presentation& presentation, Log::Sink log_sink);
  Engine(const Engine&) = delete;
  ~Engine() override;

  Log log;
  Settings settings;
  WorldFiles files;
  Clock clock;
  WorldRecord record;
  Random random;
  Effects effects;
  ItemTypes types;
  Recipes recipes;
  Mapgen mapgen;
  Map map;
  Objects objects;
  SharedInventories shared_inventories;
  ModuleStorage storage;
  ShutdownFiles shutdown_files;
  Accounts accounts;
  Bans bans;
  ChatCommands chat_commands;
  HudBars hud;
  Protection protection;
  Rollback rollback;
  Sessions sessions;

  bool is_singleplayer() const { return !multiplayer_; }
  const std::string& platform() const { return platform_; }
  bool is_phone() const { return platform() == "Android" || platform() == "iOS"; }
  /// The setting "dedicated_server_step".
  double step_length() const { return step_length_; }

  /// Nothing happens for a player who is not connected.
  void chat_send_player(std::string_view name, std::string_view text);
  void chat_send_all(std::string_view text);
  /// The answer comes back under the form's name.
  void show_form(Player player, std::string_view name, std::string_view layout);
  void close_form(Player player, std::string_view name);

  /// Runs the node's dig handler as if it had been dug. Gives whether it was.
  bool dig_node(NodePos pos, Player digger = {});

  /// False for a player who is not connected. A ban also kicks.
  bool kick(std::string_view name, std::string_view reason = {});
  bool ban(std::string_view name);
  enum class Removal { removed, no_such_player, connected };
  Removal remove_player_data(std::string_view name);
  std::string status_text() const;
  /// A negative delay cancels a shutdown that is pending.
  void request_shutdown(std::string_view message = {}, bool reconnect = false, double delay = 0);

  // The rest is for the program that runs the engine.

  /// The game has been loaded, and outlives every later call.
  void start(GameEvents& game);
  /// The player is then found in `objects`, and acts through a `Client`.
  Outcome join(const Login& login);
  void leave(Player player);
  /// Where new and respawning players go: "static_spawnpoint", or else a safe place near the origin.
  Vec3 spawn_point();
  /// The blocks that the players are in.
  std::vector<BlockPos> viewpoints() const;
  /// Loads or generates and activates the land around the players, at once.
  void prepare_land();
  GameEvents& game() const { return *game_; }
  void show_form(Player player, const OpenForm& form);
  /// One server step, and the periodic save when it is due.
  void step();
  /// Runs something that may reach the game's handlers from outside a step. When one of them throws, here or
  /// in a step, the failure is logged with the module's name and the engine stops for good, without saving.
  Outcome run_guarded(const std::function<void()>& work);
  /// Waits until the world is stored. The periodic save in a step is stored while the next steps run.
  Outcome save();
  /// Waits for the save under way, if any, and reports its failure.
  Outcome finish_saving();
  /// True once a shutdown is due or a handler has failed.
  bool should_stop() const { return failure_ || shutdown_due_; }
  /// Tells the game, lets the players leave and saves. Refused when that save fails or a handler has failed.
  Outcome shutdown();

 private:
  struct PendingShutdown {
    double time;
    std::string announcement;
  };

  Outcome check_login(const Login& login) const;
  Outcome admit(const Login& login);
  void count_down_to_shutdown();
  /// Gathers what has changed and hands it to the database, which stores it beside the steps that follow.
  Outcome start_save();
  Outcome report_failed_save(std::string_view failure);

  void chunk_generated(const ChunkReport& report) override;
  void block_activated(BlockPos block) override;
  void block_deactivated(BlockPos block) override;
  void block_deleted(BlockPos block) override;
  void node_changing(NodePos pos, Node old_node, Node new_node) override;

  Database& database_;
  Presentation& presentation_;
  GameEvents* game_ = nullptr;
  const bool multiplayer_;
  const std::string platform_;
  const double step_length_;
  const int active_block_range_;
  const double start_time_ = clock.game_time();
  double next_save_time_ = 0;
  std::optional<PendingShutdown> pending_shutdown_;
  // Every request asks for the viewpoints before and after, and few requests move anybody.
  mutable std::vector<BlockPos> viewpoints_;
  mutable std::optional<std::uint64_t> viewpoints_shifts_;
  bool shutdown_due_ = false;
  std::optional<std::string> failure_;
};

}  // namespace loam
