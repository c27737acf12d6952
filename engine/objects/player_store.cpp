/*
 * Packs a player into a compressed record and holds changed records in memory until the next save.
 * put and erase touch nothing but unsaved_; write_changes copies its entries into the transaction,
 * and changes_saved then moves them to written_. Reads ask unsaved_ first, then written_, then the
 * database, so the newest state wins. decode has to read the fields in the very order in which
 * encode writes them.
 */
#include "engine/objects/player_store.h"

#include "engine/core/error.h"
#include "engine/storage/bytes.h"

namespace loam {
namespace {

constexpr std::uint8_t player_version = 1;

std::string encode(const StoredPlayer& player, Compressor& compressor) {
  ByteWriter out;
  out.u8(player_version);
  for (double number : {player.pos.x, player.pos.y, player.pos.z, player.yaw, player.look_vertical})
    out.f64(number);
  // Sixteen bits hold 0 to 65535, so these three must lie in that range to come back unchanged.
  for (int number : {player.hp, player.breath, player.wield_index})
    out.u16(static_cast<std::uint16_t>(number));
  out.text(serialize(player.lists.to_value()));
  for (const auto& [name, text] : player.attributes) {
    out.text(name);
    out.text(text);
  }
  return compressor.compress(out.bytes());
}

StoredPlayer decode(std::string_view data, const ItemTypes& types) {
  const std::optional<std::string> bytes = decompress(data);
  if (!bytes) throw Error("the data is cut short or altered");
  ByteReader in(*bytes);
  if (in.u8() != player_version) throw Error("the format is unknown");
  // Initializers in braces are evaluated from left to right, which keeps these reads in the order
  // of the writes.
  StoredPlayer player{.pos = {in.f64(), in.f64(), in.f64()},
                      .yaw = in.f64(),
                      .look_vertical = in.f64(),
                      .hp = in.u16(),
                      .breath = in.u16(),
                      .wield_index = in.u16()};
  if (!is_valid_pos(player.pos)) throw Error("the position is off the map");
  const std::optional<Value> lists = deserialize(in.text());
  if (!lists) throw Error("the inventory cannot be read");
  player.lists = InventoryLists::from_value(*lists, types);
  // The attributes carry no count: name and text pairs simply run to the end, so they must stay
  // last in the record.
  while (!in.at_end()) {
    const std::string_view name = in.text();
    player.attributes.set(name, in.text());
  }
  return player;
}

}  // namespace

std::optional<StoredPlayer> PlayerStore::load(std::string_view name) const {
  const std::optional<std::string> data = bytes_of(name);
  if (!data) return std::nullopt;
  try {
    return decode(*data, types_);
  } catch (const Error& error) {
    throw Error(cat("the saved player ", name, " is damaged: ", error.what()));
  }
}

void PlayerStore::put(std::string_view name, const StoredPlayer& player) {
  unsaved_[std::string(name)] = encode(player, compressor_);
}

// The empty entry hides the record that the database still holds; merely dropping the entry would
// bring that record back.
void PlayerStore::erase(std::string_view name) { unsaved_[std::string(name)] = std::nullopt; }

// Leaves unsaved_ untouched, so that the changes are still at hand if the transaction fails.
void PlayerStore::write_changes(Database::Transaction& transaction) {
  for (const auto& [name, data] : unsaved_) {
    if (!data) {
      transaction.erase(NameTable::players, name);
    } else if (data != stored_bytes_of(name)) {
      transaction.write(NameTable::players, name, *data);
    }
  }
}

// To be called once the transaction has gone through, since reads then no longer find these
// records in unsaved_. Erased names are not carried over.
void PlayerStore::changes_saved() {
  written_.clear();
  for (auto& [name, data] : unsaved_) {
    if (data) written_.emplace(name, std::move(*data));
  }
  unsaved_.clear();
}

std::optional<std::string> PlayerStore::bytes_of(std::string_view name) const {
  const auto unsaved = unsaved_.find(name);
  return unsaved != unsaved_.end() ? unsaved->second : stored_bytes_of(name);
}

std::optional<std::string> PlayerStore::stored_bytes_of(std::string_view name) const {
  const auto written = written_.find(name);
  return written != written_.end() ? written->second : database_.read(NameTable::players, name);
}

}  // namespace loam
