#pragma once

#include <deque>
#include <utility>
#include <vector>

#include "engine/objects/object_grid.h"

namespace loam {

/// The records of all objects: it gives them out, knows where they are and takes them back.
class ObjectTable {
 public:
  /// A blank record with a new id.
  Object& add(Vec3 pos);
  /// Its handles turn false and no search finds it, but its memory lasts until `collect_removed`.
  void remove(Object& object);
  void collect_removed();
  /// Moves the object and all that is attached to it.
  void place(Object& object, Vec3 pos);

  /// In the order of their ids, with the removed ones that have not been collected yet.
  const std::vector<ObjectRef>& handles() const { return handles_; }
  const ObjectGrid& grid() const { return grid_; }
  /// The objects that have come into a block, new ones included, since the last call.
  std::vector<ObjectRef> take_arrivals() { return std::exchange(arrivals_, {}); }
  /// Grows whenever an object comes, goes or enters another block.
  std::uint64_t shifts() const { return shifts_; }

 private:
  void enter_block(Object& object, BlockPos block);

  std::deque<Object> records_;
  std::vector<Object*> vacant_, removed_;
  std::vector<ObjectRef> handles_, arrivals_;
  ObjectGrid grid_;
  int last_id_ = 0;
  std::uint64_t shifts_ = 0;
};

}  // namespace loam
