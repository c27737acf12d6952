#include "engine/objects/entity_store.h"

#include <utility>

#include "engine/core/error.h"
#include "engine/storage/bytes.h"

namespace loam {
namespace {

// A row is its version, the game time of its writing and its entities. Those that were active carry no time
// of their own, so a row in which nothing happens stays the same from save to save.
constexpr std::uint8_t row_version = 1;

void write_point(ByteWriter& out, Vec3 point) {
  for (double coordinate : {point.x, point.y, point.z}) out.f64(coordinate);
}

Vec3 read_point(ByteReader& in) { return {in.f64(), in.f64(), in.f64()}; }

void write_entity(ByteWriter& out, const StoredEntity& entity) {
  out.text(entity.name);
  write_point(out, entity.pos);
  write_point(out, entity.velocity);
  out.f64(entity.yaw);
  out.u32(static_cast<std::uint32_t>(entity.hp));
  out.text(entity.saved);
  out.u8(entity.stored_at.has_value());
  if (entity.stored_at) out.f64(*entity.stored_at);
}

StoredEntity read_entity(ByteReader& in, double row_time) {
  StoredEntity entity{.name = std::string(in.text()),
                      .pos = read_point(in),
                      .velocity = read_point(in),
                      .yaw = in.f64(),
                      .hp = static_cast<int>(in.u32()),
                      .saved = std::string(in.text())};
  entity.stored_at = in.u8() != 0 ? in.f64() : row_time;
  if (!is_valid_pos(entity.pos)) throw Error("a position is off the map");
  return entity;
}

/// Compressed where it is stored.
std::string encode_row(std::string_view entities, double game_time) {
  ByteWriter out;
  out.reserve(entities.size() + 9);
  out.u8(row_version);
  out.f64(game_time);
  out.raw(entities);
  return out.bytes();
}

/// Throws `Error` when the row is damaged.
std::vector<StoredEntity> decode_row(std::string_view data) {
  const std::optional<std::string> bytes = decompress(data);
  if (!bytes) throw Error("the data is cut short or altered");
  ByteReader in(*bytes);
  if (in.u8() != row_version) throw Error("the format is unknown");
  const double row_time = in.f64();
  std::vector<StoredEntity> entities;
  while (!in.at_end()) entities.push_back(read_entity(in, row_time));
  return entities;
}

ByteWriter encode_entities(const std::vector<StoredEntity>& entities) {
  ByteWriter out;
  for (const StoredEntity& entity : entities) write_entity(out, entity);
  return out;
}

std::size_t fingerprint_of(std::string_view entities) { return std::hash<std::string_view>()(entities); }

}  // namespace

void EntityStore::put(StoredEntity entity) { home_of(entity).resting.push_back(std::move(entity)); }

std::vector<StoredEntity> EntityStore::take(BlockPos block) { return std::exchange(row(block).resting, {}); }

void EntityStore::erase(BlockPos block) { rows_[block] = Row(); }

void EntityStore::erase_all() {
  rows_.clear();
  for (BlockPos block : database_.blocks(BlockTable::objects)) erase(block);
}

void EntityStore::write_changes(Database::Transaction& transaction, const std::vector<StoredEntity>& active,
                                double game_time) {
  // Every home is found before any is written to: finding one may read the database, and should that fail,
  // the save is tried again later with no visitor left over from this one.
  std::vector<Row*> homes;
  homes.reserve(active.size());
  for (const StoredEntity& entity : active) homes.push_back(&home_of(entity));
  for (std::size_t i = 0; i < active.size(); ++i) write_entity(homes[i]->visitors, active[i]);

  for (auto& [block, row] : rows_) {
    if (row.damaged) continue;
    row.holds_active = !row.visitors.bytes().empty();
    ByteWriter joined;
    if (!row.resting.empty()) {
      joined = encode_entities(row.resting);
      joined.raw(row.visitors.bytes());
    }
    const std::string_view entities = (row.resting.empty() ? row.visitors : joined).bytes();
    row.next_fingerprint = fingerprint_of(entities);
    if (row.next_fingerprint != row.fingerprint) {
      if (entities.empty()) {
        transaction.erase(BlockTable::objects, block);
      } else {
        // Most rows are written again at every save, for what is in them ages and moves.
        transaction.write(BlockTable::objects, block, encode_row(entities, game_time),
                          Packing::compressed_fast);
      }
    }
    row.visitors.clear();
  }
}

void EntityStore::changes_saved() {
  std::erase_if(rows_, [](const auto& entry) { return !entry.second.holds_active && !entry.second.damaged; });
  for (auto& [block, row] : rows_) row.fingerprint = row.next_fingerprint;
}

EntityStore::Row& EntityStore::row(BlockPos block) {
  if (const auto known = rows_.find(block); known != rows_.end()) return known->second;
  Row loaded;
  if (const std::optional<std::string> data = database_.read(BlockTable::objects, block)) {
    try {
      loaded.resting = decode_row(*data);
    } catch (const Error& error) {
      log_.error("The objects of the block at ", block.origin(),
                 " are damaged and stay as they are: ", error.what());
      loaded.damaged = true;
    }
  }
  loaded.fingerprint = fingerprint_of(encode_entities(loaded.resting).bytes());
  return rows_[block] = std::move(loaded);
}

/// A damaged row is never written, so what belongs there lodges in the block above.
EntityStore::Row& EntityStore::home_of(const StoredEntity& entity) {
  BlockPos block = BlockPos::of(round_to_node(entity.pos));
  for (;; ++block.y) {
    if (Row& home = row(block); !home.damaged) return home;
  }
}

}  // namespace loam
