#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files.h"
#include "engine/storage/database.h"

namespace loam {

/// World files that the game writes only at shutdown. Every save also stores what they would hold, so that
/// the world that a kill leaves is of one moment, these files' contents too.
class ShutdownFiles : public Saveable {
 public:
  ShutdownFiles(const Database& database, const WorldFiles& files);

  /// From now on every save stores what `contents` gives at that moment, as the file of that name.
  void keep(std::string_view name, std::function<std::string()> contents);
  /// The newer of the file and what the latest save stored for it; the file when the two are of one moment,
  /// and nothing when that file is gone.
  std::optional<std::string> read(std::string_view name) const;
  /// Writes the file with what its `contents` give now. It is then of the moment of the next save.
  Outcome write(std::string_view name);

  struct Row {
    std::string name, data;
  };
  /// The rows of a save, taken at its moment; whatever writes them need not ask the game again.
  std::vector<Row> snapshot() const;
  void write_changes(Database::Transaction& transaction) override;
  void changes_saved() override;

 private:
  /// Saves are counted for each file: their numbers tell which moment came later.
  struct Stored {
    int save = 0;
    /// The save that followed the latest writing of the file, when one did.
    std::optional<int> file_save;
    std::string text;
  };
  struct Kept {
    std::string name;
    std::function<std::string()> contents;
    int saves = 0;
    std::optional<int> file_save;
  };

  std::optional<Stored> stored(std::string_view name) const;

  const Database& database_;
  const WorldFiles& files_;
  std::vector<Kept> kept_;
};

}  // namespace loam
