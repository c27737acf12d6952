/*
 * Ties the parts of the server together and drives them: it loads the settings, builds the parts
 * on top of each other, advances the world in fixed steps and stores it at intervals. `start` has
 * to come before the first step, because it supplies the game whose handlers the steps call. Steps
 * and players' requests run inside one guard that remembers the first exception; after that it
 * runs no further work, and no new save begins. A save is gathered between steps and written
 * beside the following ones, and its result is collected later.
 */
#include "engine/server/engine.h"

#include <bit>

#include "engine/objects/interaction.h"
#include "engine/server/crafting.h"

namespace loam {
namespace {

constexpr double seconds_between_saves = 5;
/// A save step would have to encode every block changed since the last, so the steps just before it
/// take a share. Few enough that most of those blocks do not change again before the save.
constexpr int steps_preparing_a_save = 6;

/// The settings that the server has from the start, so that /set shows them as set. Any other setting is
/// unset until it is written, and its default stays with the code that reads it.
constexpr std::pair<std::string_view, std::string_view> default_settings[] = {
    {"enable_damage", "true"},         {"mg_name", "v7"},
    {"dedicated_server_step", "0.05"}, {"active_block_range", "3"},
    {"max_objects_per_block", "64"},   {"movement_gravity", "9.81"},
};

/// The value as it is written: one that is not a number does not fall back to the default. Also for what
/// `/set` writes later: once saved, a value out of range would keep the world from starting.
void require_between(Settings& settings, std::string_view name, double low, double high) {
  // The check is handed to the settings for later writes and outlives this call, so it owns a copy
  // of the name instead of a view.
  const auto check = [name = std::string(name), low, high](std::string_view value) {
    const auto number = parse_number(value);
    if (number && *number >= low && *number <= high) return Outcome::done();
    return Outcome::refused(cat("\"", name, "\" must be a number from ", low, " to ", high));
  };
  // A setting without a value is checked as empty text, which is not a number and therefore
  // throws.
  if (const Outcome fits = check(settings.get(name).value_or("")); !fits) {
    throw Error(cat("The setting ", fits.reason()));
  }
  settings.require(name, check);
}

/// Throws before anything of a new world has been stored.
Settings load_settings(const EngineOptions& options) {
  Settings settings(options.world_directory / "loam.conf");
  for (const auto& [name, value] : default_settings) settings.set_default(name, value);
  for (const auto& [name, value] : options.settings) {
    if (const Outcome taken = settings.override_for_run(name, value); !taken) throw Error(taken.reason());
  }
  // The lower bound keeps the step length above zero, which `step` divides by. The constructor
  // also relies on both numbers being readable.
  require_between(settings, "dedicated_server_step", 0.001, 1);
  require_between(settings, "active_block_range", 0, 16);
  settings.require("mg_name", [](std::string_view value) {
    return parse_generator(value) ? Outcome::done() : Outcome::refused("\"mg_name\" may be v7, v6 or void");
  });
  return settings;
}

// Checks the value the server starts with; the rule given in `load_settings` speaks for values
// written later.
GeneratorKind chosen_generator(const Settings& settings) {
  const std::string name = settings.get("mg_name").value_or("");
  if (const auto kind = parse_generator(name)) return *kind;
  throw Error(cat("Unknown generator \"", name, "\"; \"mg_name\" may be v7, v6 or void"));
}

}  // namespace

// Members are initialised in the order in which the class declares them, not as listed here. Many
// take references to others or read from them, such as the generator and the seed from the record,
// so moving a declaration can break the start.
Engine::Engine(const EngineOptions& options, Database& database, Presentation& presentation,
               Log::Sink log_sink)
    : log(std::move(log_sink)),
      settings(load_settings(options)),
      files(options.world_directory, log),
      record(database, clock, options.seed, chosen_generator(settings)),
      // Salted with the time, or every run of a world would repeat the luck of the first.
      random(mix_seed(record.seed(), std::bit_cast<std::uint64_t>(clock.game_time()))),
      effects(presentation),
      recipes(types),
      mapgen(record.generator(), record.seed(), types),
      map(types, database, mapgen, *this, clock, random, log),
      objects(types, map, database, settings, clock, log),
      shared_inventories(types),
      storage(database),
      shutdown_files(database, files),
      accounts(files, log),
      bans(files, log),
      chat_commands(accounts),
      rollback(types, map, database, settings, clock),
      database_(database),
      presentation_(presentation),
      multiplayer_(options.multiplayer),
      platform_(options.platform),
      step_length_(*settings.number("dedicated_server_step")),
      active_block_range_(static_cast<int>(*settings.number("active_block_range"))) {
  // The map generator was built from the record, so the setting is made to show the same, whatever
  // the configuration asks for.
  settings.override_for_run("mg_name", to_string(record.generator()));
  if (options.wall_time) clock.set_wall_time(*options.wall_time);
  if (multiplayer_) accounts.set_owner(settings.get("name").value_or(""));
}

Engine::~Engine() = default;

void Engine::chat_send_player(std::string_view name, std::string_view text) {
  // A message to somebody who is not connected is dropped without an error.
  if (objects.player(name)) presentation_.chat(name, text);
}

void Engine::chat_send_all(std::string_view text) {
  for (const Player player : objects.players()) presentation_.chat(player.name(), text);
}

void Engine::show_form(Player player, std::string_view name, std::string_view layout) {
  // An empty layout is a request to close the form of that name.
  if (layout.empty()) return close_form(player, name);
  show_form(player, {std::string(name), std::string(layout)});
}

void Engine::show_form(Player player, const OpenForm& form) {
  Session* session = sessions.find(player);
  if (!session) return;
  // Remembered in the session, since later answers are checked against this form and not against
  // anything the client claims.
  session->form = form;
  presentation_.form(player.name(), form.name, form.layout);
}

void Engine::close_form(Player player, std::string_view name) {
  Session* session = sessions.find(player);
  // A form of another name stays open, so a late call to close one form does not take away its
  // successor.
  if (!session || !session->form || session->form->name != name) return;
  presentation_.form(player.name(), name, "");
  // Done last: the name passed in may be a view into this very form.
  session->form.reset();
}

// Returns whether the node's own handler reports success. This function removes nothing itself,
// and gives false for an unloaded node or one without a handler.
bool Engine::dig_node(NodePos pos, Player digger) {
  const Node node = map.get(pos);
  const NodeDef& def = types.def(node);
  if (node.is_ignore() || !def.on_dig) return false;
  const ModuleScope running(log, def.mod_origin);
  return def.on_dig({pos, node, digger});
}

std::string Engine::status_text() const {
  std::vector<std::string> names;
  for (const Player player : objects.players()) names.push_back(player.name());
  return cat("# Server: uptime=", fixed_text(clock.game_time() - start_time_, 1),
             "s, loaded blocks=", map.loaded_block_count(), ", players={", loam::join(names, ", "), '}');
}

// A negative delay cancels, and says so only if a shutdown was pending. Otherwise the new request
// replaces an earlier one: a delay of 10 at game time 50 falls due at 60. With a delay of zero the
// countdown line is skipped and the shutdown falls due within this call.
void Engine::request_shutdown(std::string_view message, bool reconnect, double delay) {
  if (delay < 0) {
    if (std::exchange(pending_shutdown_, std::nullopt)) chat_send_all("*** Server shutdown cancelled.");
    return;
  }
  const std::string note = cat(message.empty() ? "" : " ", message, reconnect ? " Please reconnect." : "");
  pending_shutdown_ = {clock.game_time() + delay, "*** Server shutting down (operator request)." + note};
  if (delay > 0) chat_send_all(cat("*** Server shutting down in ", delay, " seconds.", note));
  count_down_to_shutdown();
}

void Engine::count_down_to_shutdown() {
  // Game time is a sum of many small steps and may end a hair short of the due time; the tolerance
  // keeps that from costing another step.
  if (!pending_shutdown_ || clock.game_time() + time_tolerance < pending_shutdown_->time) return;
  chat_send_all(pending_shutdown_->announcement);
  pending_shutdown_.reset();
  shutdown_due_ = true;
}

void Engine::start(GameEvents& game) {
  game_ = &game;
  objects.set_listener(game);
  // Holds a reference to the game, as do the listener and `game_`, so the game has to outlive its
  // use here.
  protection.on_violation = [&game](NodePos pos, std::string_view name) {
    game.on_protection_violation(pos, name);
  };
  next_save_time_ = clock.game_time() + seconds_between_saves;
  // Called last, when the handlers above are in place and the game may already act on the world.
  game.on_start();
}

std::vector<BlockPos> Engine::viewpoints() const {
  // The list is rebuilt only when the objects' count of shifts has changed. That makes it cheap to
  // ask before and after each request, but a change of the players' blocks that leaves the count
  // alone would go unnoticed.
  if (viewpoints_shifts_ == objects.shifts()) return viewpoints_;
  viewpoints_.clear();
  for (const Player player : objects.players())
    viewpoints_.push_back(BlockPos::of(round_to_node(player.pos())));
  viewpoints_shifts_ = objects.shifts();
  return viewpoints_;
}

void Engine::prepare_land() {
  // Land made ready because a player moved is not that player's doing, so the changes are blamed
  // on nobody.
  const Rollback::Blame nobody(rollback, {});
  map.set_viewpoints(viewpoints(), active_block_range_);
  map.activate_now();
}

void Engine::step() {
  // Collects the result of a write that has ended, and does not hold up the step for one still
  // under way.
  if (!database_.is_writing()) (void)finish_saving();
  const Outcome stepped = run_guarded([this] {
    // Time moves first, so everything in this step sees the same new time. The map then learns
    // where the players are before it is stepped.
    clock.advance(step_length_);
    map.set_viewpoints(viewpoints(), active_block_range_);
    map.step(step_length_);
    game_->on_step(step_length_);
    objects.step(step_length_);
    // Comes after the game and the objects have run, since both may have changed an inventory.
    update_craft_previews(*this);
    objects.collect_removed();
    count_down_to_shutdown();
  });
  // After a failure the world may be half changed, so neither a save nor its preparation follows.
  if (!stepped) return;
  const double until_save = next_save_time_ - clock.game_time();
  if (has_run_out(until_save)) {
    (void)start_save();
  } else if (until_save < steps_preparing_a_save * step_length_ + time_tolerance) {
    // Tells the map how many steps remain. With steps of 0.05 seconds the preparation begins 0.3
    // seconds ahead, and 0.2 seconds left means 4. Rounding is needed because the quotient may
    // come out as 3.9999.
    map.prepare_save(static_cast<int>(std::lround(until_save / step_length_)));
  }
}

// The first failure is kept for good: later calls skip their work and return the same reason, so
// the message names the original cause.
Outcome Engine::run_guarded(const std::function<void()>& work) {
  if (!failure_) {
    try {
      work();
    } catch (const std::exception& error) {
      failure_ = cat("The module \"", log.running_module(), "\" failed: ", error.what());
      log.error(*failure_);
    }
  }
  return failure_ ? Outcome::refused(*failure_) : Outcome::done();
}

Outcome Engine::save() {
  if (const Outcome started = start_save(); !started) return started;
  return finish_saving();
}

Outcome Engine::start_save() {
  // A handler that failed may have left its work half done.
  if (failure_) return Outcome::refused(*failure_);
  // Set before anything can fail, so a save that fails is tried again after the usual interval and
  // not at every step.
  next_save_time_ = clock.game_time() + seconds_between_saves;
  (void)finish_saving();

  // Everything that a save stores is gathered here, in one step, and written while the next steps run.
  Saveable* const parts[] = {&record, &objects, &map, &storage, &shutdown_files, &rollback};
  Database::Transaction transaction(database_);
  try {
    for (Saveable* part : parts) part->write_changes(transaction);
  } catch (const std::exception& error) {
    // Leaves without committing, and without telling any part that its changes are saved.
    return report_failed_save(error.what());
  }
  transaction.commit_beside();
  // Reached once every part has been gathered without an exception, so no part forgets its changes
  // while another could still fail to hand over its own.
  for (Saveable* part : parts) part->changes_saved();
  return Outcome::done();
}

// A write that fails beside the steps cannot report to the caller who began it, so its error comes
// out here.
Outcome Engine::finish_saving() {
  if (const std::optional<std::string> failure = database_.finish_writing())
    return report_failed_save(*failure);
  return Outcome::done();
}

Outcome Engine::report_failed_save(std::string_view failure) {
  const std::string reason = cat("The world could not be saved: ", failure);
  log.error(reason);
  return Outcome::refused(reason);
}

Outcome Engine::shutdown() {
  shutdown_due_ = true;
  run_guarded([this] {
    game_->on_shutdown();
    const std::span<const Player> joined = objects.players();
    // Goes through a copy, because each leave changes the list of players.
    for (const Player player : std::vector(joined.begin(), joined.end())) leave(player);
  });
  // Outside the guard, so its outcome reaches the caller. If a handler has failed, now or earlier,
  // the save is refused with that reason.
  return save();
}

void Engine::chunk_generated(const ChunkReport& report) {
  const Rollback::Blame nobody(rollback, {});
  // The map can generate land before `start` has supplied a game, in which case there is nobody to
  // tell.
  if (game_) game_->on_generated(report);
}

void Engine::block_activated(BlockPos block) { objects.block_activated(block); }
void Engine::block_deactivated(BlockPos block) { objects.block_deactivated(block); }
void Engine::block_deleted(BlockPos block) { objects.block_deleted(block); }

// Passes on the old node along with the new one, so the rollback can record what was replaced.
void Engine::node_changing(NodePos pos, Node old_node, Node new_node) {
  rollback.node_changing(pos, old_node, new_node);
}

}  // namespace loam
