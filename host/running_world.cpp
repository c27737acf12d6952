/*
 * Opens a world's directory, starts the engine and the game on it, and passes log messages on. The
 * database is opened first, then the log file, the engine and the game, each of which may need
 * those before it. A failed start takes them down in reverse.
 */
#include "host/running_world.h"

#include <ctime>
#include <iomanip>

#include "games/default/game.h"
#include "host/printable.h"

namespace loam {

RunningWorld::RunningWorld(const EngineOptions& options, Output& output, std::ostream& err)
    : output_(output), err_(err) {
  const std::filesystem::path& directory = options.world_directory;
  const std::filesystem::path database_file = directory / "world.sqlite", log_file = directory / "loam.log";
  std::error_code error;
  // True only when the directory was made just now, so a failed start never deletes a world that
  // was there before.
  const bool is_new = std::filesystem::create_directories(directory, error);
  if (error) throw Error(cat("cannot make the directory ", directory.string(), ": ", error.message()));

  // The lock comes first: a second process must not touch even the log.
  database_ = Database::open(database_file);
  try {
    log_file_.open(log_file, std::ios::app);
    if (!log_file_) throw Error(cat("cannot write ", log_file.string()));
    start(options);
  } catch (const std::exception&) {
    // Each goes before what it refers to, and the database is closed before its file is removed.
    game_.reset();
    engine_.reset();
    database_.reset();
    if (is_new) {
      // The directory comes last, as `remove` takes only an empty one. Errors here are dropped in
      // favour of the one that is rethrown.
      for (const auto& made : {database_file, log_file, directory}) std::filesystem::remove(made, error);
    }
    throw;
  }
}

// Defined here because the header only declares `Game`, and its `unique_ptr` needs the whole type.
RunningWorld::~RunningWorld() = default;

void RunningWorld::start(const EngineOptions& options) {
  // The callback keeps `this`, and may be called before the constructor is done; the log file is
  // open by then.
  engine_ = std::make_unique<Engine>(options, *database_, output_,
                                     [this](LogLevel level, std::string_view text) { log(level, text); });
  game_ = std::make_unique<Game>(*engine_);
  game_->load_modules();
  engine_->start(game_->builtin);
}

void RunningWorld::log(LogLevel level, std::string_view text) {
  // A line break becomes a visible \n, so each message stays on one line of the log.
  const std::string line = cat(to_string(level), ": ", replace_all(printable(text), "\n", "\\n"));
  const std::time_t now = std::time(nullptr);
  std::tm time{};
  // A stream that has failed once, on a full disk, would otherwise stay silent for good.
  log_file_.clear();
  log_file_ << std::put_time(gmtime_r(&now, &time), "%FT%TZ ") << line << std::endl;
  if (level >= LogLevel::warning) err_ << line << std::endl;
  output_.logged(level, text);
}

}  // namespace loam
