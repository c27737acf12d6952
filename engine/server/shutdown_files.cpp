/*
 * Stores the contents of certain files with each save, and decides at reading whether the file or
 * the stored text is newer. keep() comes before write(), and changes_saved() closes each save by
 * advancing the counts that the decision rests on.
 */
#include "engine/server/shutdown_files.h"

#include <algorithm>
#include <cassert>

#include "engine/core/text.h"
#include "engine/core/value.h"

namespace loam {
namespace {

std::string row_name(std::string_view name) { return cat("file:", name); }

}  // namespace

ShutdownFiles::ShutdownFiles(const Database& database, const WorldFiles& files)
    : database_(database), files_(files) {}

void ShutdownFiles::keep(std::string_view name, std::function<std::string()> contents) {
  // The counts go on from the last run. After save 8 with file save 8, the next save stores 9 and
  // 8, which marks the file as outdated.
  const std::optional<Stored> last = stored(name);
  kept_.push_back({.name = std::string(name),
                   .contents = std::move(contents),
                   .saves = last ? last->save : 0,
                   .file_save = last ? last->file_save : std::nullopt});
}

std::optional<std::string> ShutdownFiles::read(std::string_view name) const {
  std::optional<std::string> file = files_.read(name);
  std::optional<Stored> last = stored(name);
  // A file that no save followed, or that saves followed after the one of its moment, outlived a kill. One
  // of the latest save's moment holds, though it was edited or removed while the game was stopped.
  const bool is_stored_newer = last && (!last->file_save || *last->file_save < last->save);
  // Save 7 with file save 5 gives the stored text; 8 with 8 gives the file, or nothing if it is
  // gone.
  if (is_stored_newer) return std::move(last->text);
  return file;
}

Outcome ShutdownFiles::write(std::string_view name) {
  const auto kept =
      std::find_if(kept_.begin(), kept_.end(), [&](const Kept& each) { return each.name == name; });
  assert(kept != kept_.end() && "a file is kept before it is written");
  const Outcome written = files_.write(name, kept->contents());
  // Names the save still to come. If that never happens, the row keeps its old numbers; if the
  // writing fails, the count stays behind and the next save's text wins.
  if (written) kept->file_save = kept->saves + 1;
  return written;
}

std::vector<ShutdownFiles::Row> ShutdownFiles::snapshot() const {
  std::vector<Row> rows;
  for (const Kept& kept : kept_) {
    // The number is only proposed here: until changes_saved() counts the save, another snapshot
    // uses the same one.
    const Value saved = Value::record({
        {"save", kept.saves + 1},
        {"file_save", kept.file_save},
        {"text", kept.contents()},
    });
    rows.push_back({row_name(kept.name), serialize(saved)});
  }
  return rows;
}

void ShutdownFiles::write_changes(Database::Transaction& transaction) {
  for (const auto& [name, data] : snapshot()) transaction.write(NameTable::world, name, data);
}

void ShutdownFiles::changes_saved() {
  for (Kept& kept : kept_) ++kept.saves;
}

std::optional<ShutdownFiles::Stored> ShutdownFiles::stored(std::string_view name) const {
  const Value saved =
      deserialize(database_.read(NameTable::world, row_name(name)).value_or("")).value_or(Value());
  const auto save = saved["save"].integer();
  const auto text = saved["text"].text();
  // A missing or unreadable row counts as never saved.
  if (!save || !text) return std::nullopt;
  return Stored{*save, saved["file_save"].integer(), *text};
}

}  // namespace loam
