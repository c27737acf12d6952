#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace loam {

/// Nothing when there is no such file. Throws `Error` when there is one that cannot be read.
std::optional<std::string> read_file(const std::filesystem::path& path);

enum class Readers { anyone, owner_only };

/// Writes to a temporary name, syncs and renames: the file holds the old content or the new, never a mixture.
Outcome write_file(const std::filesystem::path& path, std::string_view content,
                   Readers readers = Readers::anyone);

/// The plain files in a world's directory.
class WorldFiles {
 public:
  WorldFiles(std::filesystem::path directory, const Log& log);

  std::filesystem::path path(std::string_view name) const;
  std::optional<std::string> read(std::string_view name) const;
  Outcome write(std::string_view name, std::string_view content, Readers readers = Readers::anyone) const;
  void remove(std::string_view name) const;
  /// Moves a file that does not parse to a name that is not taken, with a warning, so that nothing overwrites
  /// it.
  void set_aside(std::string_view name) const;

 private:
  std::filesystem::path directory_;
  const Log& log_;
};

}  // namespace loam
