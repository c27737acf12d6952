/*
 * Remembers when each block was last active, so that `activated` can tell how many seconds it
 * slept. An active block's stamp holds the number of the current run instead of a time, so if the
 * program ends without deactivating it, the saved end of that run stands in. Stamps are stored 64
 * to a row, read at the first change and written by `write_changes`.
 */
#include "engine/map/activity_record.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/text.h"
#include "engine/storage/bytes.h"

namespace loam {
namespace {

constexpr std::string_view run_ends_row = "run_ends";
// The top bit marks a stamp as a run's number; without it the stamp is a time.
constexpr std::uint32_t until_end_of_run = 1U << 31;
constexpr int blocks_per_region = 4 * 4 * 4;

std::string row_of(BlockPos region) { return cat("activity ", region.x, ' ', region.y, ' ', region.z); }

std::vector<std::uint32_t> read_numbers(const Database& database, std::string_view row) {
  const std::string bytes = database.read(NameTable::world, row).value_or("");
  ByteReader in(bytes);
  // A row that does not exist gives no numbers.
  std::vector<std::uint32_t> numbers(bytes.size() / sizeof(std::uint32_t));
  for (std::uint32_t& number : numbers) number = in.u32();
  return numbers;
}

void write_numbers(Database::Transaction& transaction, std::string_view row,
                   const std::vector<std::uint32_t>& numbers) {
  ByteWriter out;
  for (const std::uint32_t number : numbers) out.u32(number);
  transaction.write(NameTable::world, row, out.bytes());
}

}  // namespace

ActivityRecord::ActivityRecord(const Database& database, const Clock& clock)
    : database_(database), clock_(clock), run_ends_(read_numbers(database, run_ends_row)) {}

double ActivityRecord::activated(BlockPos block) {
  // The current run's end is not in `run_ends_`, so the size is its index. After two earlier runs
  // this stores run 2, and the next run finds the end at `run_ends_[2]`.
  Stamp last = std::exchange(stamp_to_change(block), until_end_of_run | run_ends_.size());
  if (last & until_end_of_run) {
    const std::size_t run = last & ~until_end_of_run;
    last = run < run_ends_.size() ? run_ends_[run] : 0;
  }
  // Zero means that no time is known. Stamps are rounded up, so one may lie slightly ahead of the
  // clock, hence the lower bound.
  return last == 0 ? 0 : std::max(0.0, clock_.game_time() - last);
}

void ActivityRecord::deactivated(BlockPos block) { stamp_to_change(block) = now(); }

void ActivityRecord::forget(BlockPos block) { stamp_to_change(block) = 0; }

void ActivityRecord::write_changes(Database::Transaction& transaction) {
  for (const auto& [region, stamps] : changed_regions_) write_numbers(transaction, row_of(region), stamps);
  // Appending to a copy lets each later write replace this run's end instead of adding another.
  std::vector<Stamp> run_ends = run_ends_;
  run_ends.push_back(now());
  write_numbers(transaction, run_ends_row, run_ends);
}

ActivityRecord::Stamp ActivityRecord::now() const {
  // At least 1, since 0 means no stamp, and below the top bit, which marks runs.
  return static_cast<Stamp>(std::clamp<double>(std::ceil(clock_.game_time()), 1, until_end_of_run - 1));
}

ActivityRecord::Stamp& ActivityRecord::stamp_to_change(BlockPos block) {
  // Shifting rounds down for negatives too: block (5, -1, 2) lies in region (1, -1, 0), at index 1
  // * 16 + 3 * 4 + 2 = 30.
  const BlockPos region{block.x >> 2, block.y >> 2, block.z >> 2};
  std::vector<Stamp>& stamps = changed_regions_[region];
  if (stamps.empty()) {
    stamps = read_numbers(database_, row_of(region));
    // Fills a new region with zeros and keeps the index below in range.
    stamps.resize(blocks_per_region);
  }
  return stamps[(block.x & 3) << 4 | (block.y & 3) << 2 | (block.z & 3)];
}

}  // namespace loam
