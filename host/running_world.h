#pragma once

#include <fstream>
#include <memory>

#include "engine/server/engine.h"
#include "host/output.h"

namespace loam {

class Game;

/// A world's directory opened and locked, with the game loaded and started on its engine.
class RunningWorld {
 public:
  /// Throws when it cannot start, and then leaves no new world behind. Warnings and errors also go to `err`.
  RunningWorld(const EngineOptions& options, Output& output, std::ostream& err);
  ~RunningWorld();

  Engine& engine() const { return *engine_; }

 private:
  void start(const EngineOptions& options);
  void log(LogLevel level, std::string_view text);

  Output& output_;
  std::ostream& err_;
  std::unique_ptr<Database> database_;
  std::ofstream log_file_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Game> game_;
};

}  // namespace loam
