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
  for (; !switched_.empty(); switched_.pop_back()) map_.swap(switched_.back().pos, switched_.back().before);
  open_ = false;
}

void CircuitTransaction::swap_node_force(NodePos pos, ContentId id) {
  const Node before = get_node_force(pos);
  if (map_.swap(pos, {id, before.light, before.param2}) && open_) switched_.push_back({pos, before});
}

}  // namespace loam
