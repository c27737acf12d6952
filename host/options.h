#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/server/engine.h"

namespace loam {

/// What the command line asks for.
struct Options {
  /// Without the seed and the wall time, whose defaults depend on how the program is run.
  EngineOptions engine;
  std::optional<std::uint64_t> seed;
  bool json = false;
  std::optional<std::filesystem::path> script;
  /// The text to show in place of running.
  std::optional<std::string> help;
};

/// Throws `Error` for a command line that makes no sense.
Options parse_options(const std::vector<std::string>& arguments);

}  // namespace loam
