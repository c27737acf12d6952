/*
 * Writes switches to the map at once and, while a transaction is open, notes each old type; a
 * commit forgets the notes and an abort puts the types back.
 */
#include "games/default/files/bluestone/lumicors/transaction.h"

namespace loam {

void CircuitTransaction::vm_begin() {
  vm_abort();
  open_ = true;
}

void CircuitTransaction::vm_commit() {
  switched_.clear();
  open_ = false;
}

void CircuitTransaction::vm_abort() {
  // Newest first, so a node switched twice ends with the type it had at the beginning.
  for (; !switched_.empty(); switched_.pop_back()) {
    const auto [x, y, z, before] = switched_.back();
    map_.swap({x, y, z}, {.id = before, .param2 = map_.get({x, y, z}).param2});
  }
  open_ = false;
}

void CircuitTransaction::swap_node_force(NodePos pos, ContentId id) {
  const Node before = get_node_force(pos);
  if (!map_.swap(pos, {id, before.light, before.param2}) || !open_) return;
  static_assert(map_limit <= INT16_MAX);
  switched_.push_back({std::int16_t(pos.x), std::int16_t(pos.y), std::int16_t(pos.z), before.id});
}

}  // namespace loam
