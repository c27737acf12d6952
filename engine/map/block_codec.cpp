/*
 * Turns blocks into bytes and back. Encoding has two steps: the `BlockImage` constructor copies
 * the packed cells and writes all that needs the block or the types into a head and a tail, and
 * `encode` puts the planes of the cells between them. `decode_block` reads the parts in the same
 * order, so a change to either direction must be matched in the other. Input that breaks the
 * format ends in a thrown `Error`.
 */
#include "engine/map/block_codec.h"

#include <cstring>

#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/storage/bytes.h"

namespace loam {
namespace {

constexpr int format_version = 1;

/// One byte for each cell or column, or a single byte that stands for them all.
class Plane {
 public:
  // `size` is at least 1 and at most `block_volume`, the length of the buffer.
  static void write(ByteWriter& out, int size, const auto& byte_at) {
    std::array<char, block_volume> bytes;
    for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>(byte_at(i));
    // Comparing the bytes with themselves one place on finds a difference unless every byte equals
    // the next. At size 1 nothing is compared, so a single byte never varies.
    const bool varies = std::memcmp(bytes.data(), bytes.data() + 1, size - 1) != 0;
    out.u8(varies);
    out.raw({bytes.data(), varies ? static_cast<std::size_t>(size) : 1});
  }

  // The mask spares a branch on each read: 4095 or 255 for a full plane, and 0 for a single byte,
  // which then answers for every index. This needs `size` to be a power of two.
  Plane(ByteReader& in, int size) : bytes_(in.raw(in.u8() ? size : 1)), mask_(bytes_.size() - 1) {}

  bool varies() const { return mask_ != 0; }
  std::uint8_t operator[](int index) const { return bytes_[index & mask_]; }

 private:
  // Declared before `mask_`, which is initialised from its size.
  std::string_view bytes_;
  std::size_t mask_;
};

std::unique_ptr<Block> read_nodes(ByteReader& in, BlockPos pos, const ItemTypes& types) {
  std::vector<ContentId> ids;
  // The order matters: a cell's number is the place of its name in this list.
  for (int left = in.u16(); left > 0; --left) ids.push_back(types.id(types.resolve(in.text())));
  const Plane low(in, block_volume), high(in, block_volume), light(in, block_volume),
      param2(in, block_volume);
  const auto node_at = [&](int i) {
    // High byte 1 and low byte 4 make number 260. The check comes before `ids` is indexed, and
    // also catches an empty list of names.
    const std::size_t number = high[i] << 8 | low[i];
    if (number >= ids.size()) throw Error("a node has no name");
    return Node{ids[number], light[i], param2[i]};
  };
  // Four single bytes describe one node, so the block is made uniform without filling an array of
  // cells.
  if (!low.varies() && !high.varies() && !light.varies() && !param2.varies()) {
    return std::make_unique<Block>(pos, node_at(0));
  }
  Block::Cells cells;
  for (int i = 0; i < block_volume; ++i) cells[i] = node_at(i);
  return std::make_unique<Block>(pos, cells, std::move(ids));
}

void write_sky(ByteWriter& out, const BlockColumns& sky) {
  // If all columns agree, the flag of column 0 speaks for them.
  Plane::write(out, sky.all() || sky.none() ? 1 : block_area, [&](int i) { return sky[i]; });
}

BlockColumns read_sky(ByteReader& in) {
  const Plane plane(in, block_area);
  BlockColumns sky;
  if (!plane.varies()) return plane[0] ? ~sky : sky;
  for (int i = 0; i < block_area; ++i) sky[i] = plane[i];
  return sky;
}

void write_metadata(ByteWriter& out, const Metadata& metadata) {
  out.u32(std::distance(metadata.fields.begin(), metadata.fields.end()));
  for (const auto& [name, text] : metadata.fields) {
    out.text(name);
    out.text(text);
  }
  out.u32(std::distance(metadata.lists.begin(), metadata.lists.end()));
  for (const InventoryLists::List& list : metadata.lists) {
    out.text(list.name);
    out.u32(list.slots.size());
    for (const ItemStack& stack : list.slots) out.text(stack.to_string());
  }
}

Metadata read_metadata(ByteReader& in, const ItemTypes& types) {
  Metadata metadata;
  for (auto fields = in.u32(); fields > 0; --fields) {
    // The name is read in a statement of its own, as the order in which a call's arguments are
    // evaluated is not fixed.
    const std::string_view name = in.text();
    metadata.fields.set(name, in.text());
  }
  for (auto lists = in.u32(); lists > 0; --lists) {
    const std::string_view name = in.text();
    // The stacks come first, so that a wild count runs out of bytes before it can claim memory.
    std::vector<ItemStack> stacks;
    for (auto slots = in.u32(); slots > 0; --slots) stacks.push_back(types.stack(in.text()));
    metadata.lists.set_size(name, static_cast<int>(stacks.size()));
    const std::span<ItemStack> slots = metadata.lists.slots(name);
    // Checked before the move, which would otherwise write past the end of a shorter list.
    if (slots.size() != stacks.size()) throw Error("an inventory list is too long");
    std::move(stacks.begin(), stacks.end(), slots.begin());
  }
  return metadata;
}

void write_extras(ByteWriter& out, const BlockExtras& extras) {
  out.u16(extras.metadata.size());
  for (const auto& [index, metadata] : extras.metadata) {
    out.u16(index);
    write_metadata(out, metadata);
  }
  out.u16(extras.timers.size());
  for (const auto& [index, timer] : extras.timers) {
    out.u16(index);
    out.f64(timer.started);
    out.f64(timer.timeout);
  }
  // With nothing unsettled, looking at cell 0 is enough, and one zero byte is written.
  Plane::write(out, extras.unsettled.any() ? block_volume : 1, [&](int i) { return extras.unsettled[i]; });
}

int read_cell_index(ByteReader& in) {
  const int index = in.u16();
  // Keeps a read index within the cells before it becomes a key or a place in the block.
  if (index >= block_volume) throw Error("a cell lies outside the block");
  return index;
}

void read_extras(ByteReader& in, BlockExtras& extras, const ItemTypes& types) {
  for (int left = in.u16(); left > 0; --left) {
    const int index = read_cell_index(in);
    extras.metadata[index] = read_metadata(in, types);
  }
  for (int left = in.u16(); left > 0; --left) {
    const int index = read_cell_index(in);
    // Braces evaluate from left to right, so `started` is read before `timeout`, as they were
    // written.
    extras.timers[index] = {in.f64(), in.f64()};
  }
  const Plane unsettled(in, block_volume);
  // A single byte of 1 means that every cell is unsettled, so only a single 0 ends the reading
  // here.
  if (!unsettled.varies() && !unsettled[0]) return;
  for (int i = 0; i < block_volume; ++i) extras.unsettled[i] = unsettled[i];
}

}  // namespace

// The names are written here, for the writing of the cells may be on a thread that must not read the types.
BlockImage::BlockImage(const Block& block, const ItemTypes& types)
    : cells_(block.packed()), name_count_(block.contents().size()), uniform_(block.is_uniform()) {
  ByteWriter head;
  head.u8(format_version);
  head.u16(block.load_actions_passed);
  write_sky(head, block.sky());
  // Indexed by content id: if the contents are ids 7 and 3, then `numbers[7]` is 0 and
  // `numbers[3]` is 1.
  std::vector<std::uint16_t> numbers(types.id_count());
  std::uint16_t count = 0;
  head.u16(block.contents().size());
  for (const ContentId id : block.contents()) {
    head.text(types.def(id).name);
    numbers[static_cast<std::size_t>(id)] = count++;
  }
  head_ = head.bytes();
  numbers_.reserve(cells_.palette.size());
  // Keeping the number for each palette entry lets `encode` do without the types.
  for (const Node node : cells_.palette) numbers_.push_back(numbers[static_cast<std::size_t>(node.id)]);

  ByteWriter tail;
  tail.u8(block.extras() != nullptr);
  if (block.extras()) write_extras(tail, *block.extras());
  tail_ = tail.bytes();
}

std::string BlockImage::encode() const {
  ByteWriter out;
  const int size = uniform_ ? 1 : block_volume;
  // An upper bound: each of the four planes takes one flag byte and at most `size` bytes.
  out.reserve(head_.size() + 4 * (size + 1) + tail_.size());
  out.raw(head_);
  const Block::Entries entries = cells_.entries();
  const auto number_at = [&](int i) { return numbers_[entries[i]]; };
  const auto node_at = [&](int i) { return cells_.palette[entries[i]]; };
  Plane::write(out, size, number_at);
  // Up to 256 names are numbered 0 to 255, so the high byte is 0 throughout and one cell stands
  // for all. The low plane above needs no mask, as `Plane::write` cuts each value to a byte.
  Plane::write(out, name_count_ > 256 ? size : 1, [&](int i) { return number_at(i) >> 8; });
  Plane::write(out, size, [&](int i) { return node_at(i).light; });
  Plane::write(out, size, [&](int i) { return node_at(i).param2; });
  out.raw(tail_);
  return out.bytes();
}

std::string encode_block(const Block& block, const ItemTypes& types) {
  return BlockImage(block, types).encode();
}

std::unique_ptr<Block> decode_block(BlockPos pos, std::string_view bytes, const ItemTypes& types) {
  ByteReader in(bytes);
  if (const int version = in.u8(); version != format_version) throw Error(cat("its format is ", version));
  const std::uint16_t load_actions_passed = in.u16();
  // The sky is stored ahead of the nodes, so it is held here until there is a block to give it to.
  const BlockColumns sky = read_sky(in);
  std::unique_ptr<Block> block = read_nodes(in, pos, types);
  block->load_actions_passed = load_actions_passed;
  block->set_sky(sky);
  // The extras are made only if the flag says so; a block without them keeps its null pointer.
  if (in.u8()) read_extras(in, block->make_extras(), types);
  if (!in.at_end()) throw Error("it goes on past its end");
  return block;
}

}  // namespace loam
