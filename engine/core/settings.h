#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/vector.h"

namespace loam {

/// Three layers, the upper hiding the lower: overrides for this run, the file's "name = value" lines,
/// defaults. A setting has one default: in the engine's table when the server has it from the start, else
/// where its owner reads it.
class Settings {
 public:
  /// Reads the file, if there is one. Throws `Error` when it cannot be read or holds a malformed line.
  explicit Settings(std::filesystem::path file);

  std::optional<std::string> get(std::string_view name) const;
  /// Nothing when unset or neither a yes-word nor a no-word.
  std::optional<bool> flag(std::string_view name) const;
  /// A value that is not a number counts as absent, so the default shows through, even over a number in a
  /// lower layer.
  std::optional<double> number(std::string_view name) const;
  std::optional<Vec3> pos(std::string_view name) const;

  /// Takes effect at once, and is written by the next `save`. Refuses a name or value that would break the
  /// file.
  Outcome set(std::string_view name, std::string_view value);
  /// The same, but never saved.
  Outcome override_for_run(std::string_view name, std::string_view value);
  void set_default(std::string_view name, std::string_view value);
  /// Calls `refresh` now and after each change of the setting: for a value read too often to be parsed at
  /// every use. `refresh` stays callable for as long as the setting can change.
  void watch(std::string_view name, std::function<void()> refresh) const;
  /// From now on `set` refuses a value of this name that `check` refuses, such as one that the next start
  /// would refuse.
  void require(std::string_view name, std::function<Outcome(std::string_view value)> check);
  /// Keeps the file's comments and the order of its lines.
  Outcome save() const;

 private:
  using Layer = std::map<std::string, std::string, std::less<>>;

  void changed(std::string_view name) const;

  std::filesystem::path file_;
  std::vector<std::string> lines_;
  Layer overrides_, stored_, defaults_;
  /// Watching changes nothing that the settings say.
  mutable std::multimap<std::string, std::function<void()>, std::less<>> watchers_;
  std::map<std::string, std::function<Outcome(std::string_view)>, std::less<>> requirements_;
};

/// "true", "yes", "y", "on" or a number other than 0, in any case.
bool is_yes(std::string_view word);

}  // namespace loam
