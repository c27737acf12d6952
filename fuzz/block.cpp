/*
 * Decodes the input as a map block and, if it is accepted, checks that encoding and decoding it
 * once more changes nothing. Input refused with an `Error` ends the run quietly, while another
 * kind of exception escapes and stops the fuzzer.
 */
#include "engine/core/error.h"
#include "engine/map/block_codec.h"
#include "fuzz/sample_types.h"
#include "fuzz/target.h"

namespace loam {
namespace {

bool same_timer(const std::pair<const int, RunningTimer>& a, const std::pair<const int, RunningTimer>& b) {
  return a.first == b.first && a.second.started == b.second.started && a.second.timeout == b.second.timeout;
}

// With both ends given, `std::equal` also compares the lengths, so a timer lost from the end is
// noticed.
bool same_extras(const BlockExtras& a, const BlockExtras& b) {
  return a.metadata == b.metadata && a.unsettled == b.unsettled &&
         std::equal(a.timers.begin(), a.timers.end(), b.timers.begin(), b.timers.end(), same_timer);
}

/// Whether each entry belongs to one of the block's own cells.
bool in_cells(const auto& by_index) {
  // The keys are in order, so the first and the last bound all those between.
  return by_index.empty() || (by_index.begin()->first >= 0 && by_index.rbegin()->first < block_volume);
}

void check_cells(const Block& block) {
  if (const BlockExtras* extras = block.extras()) {
    must(in_cells(extras->metadata) && in_cells(extras->timers), "metadata and timers lie in the block");
  }
}

void check_round_trip(Block& block, const ItemTypes& types) {
  const std::unique_ptr<Block> read = decode_block({}, encode_block(block, types), types);
  // One cell stands for all when both blocks are uniform. If either is not, every cell is
  // compared, so a block may change its form on the way but not its nodes.
  for (int index = 0; index < (block.is_uniform() && read->is_uniform() ? 1 : block_volume); ++index) {
    const Node was = block[index], is = (*read)[index];
    must(was.id == is.id && was.light == is.light && was.param2 == is.param2, "the nodes read back");
  }
  must(read->sky() == block.sky(), "the sky reads back");
  must(read->load_actions_passed == block.load_actions_passed, "the load actions read back");
  must(same_extras(read->make_extras(), block.make_extras()), "metadata, timers and liquids read back");
}

}  // namespace

void fuzz(std::string_view input) {
  const ItemTypes& types = sample_types();
  std::unique_ptr<Block> block;
  try {
    block = decode_block({}, input, types);
  } catch (const Error&) {
    return;
  }
  check_cells(*block);
  check_round_trip(*block, types);
}

}  // namespace loam
