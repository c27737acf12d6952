/*
 * Hands out records from a deque, whose elements keep their address as it grows, so handles and
 * the grid can point at them. A removed record gets id 0 at once, but is wiped and given out again
 * only after `collect_removed`.
 */
#include "engine/objects/object_table.h"

#include <cassert>

namespace loam {

Object& ObjectTable::add(Vec3 pos) {
  if (vacant_.empty()) vacant_.push_back(&records_.emplace_back());
  Object& object = *vacant_.back();
  vacant_.pop_back();
  object.id = ++last_id_;
  object.pos = pos;
  handles_.push_back(object.handle());
  enter_block(object, BlockPos::of(round_to_node(pos)));
  return object;
}

void ObjectTable::remove(Object& object) {
  assert(object.id != 0 && "an object is removed once");
  grid_.erase(object);
  object.id = 0;
  removed_.push_back(&object);
  ++shifts_;
}

void ObjectTable::collect_removed() {
  if (removed_.empty()) return;
  // The list is swapped out first: what is removed while entities are destroyed waits for the next
  // call.
  for (Object* object : std::exchange(removed_, {})) {
    *object = Object();
    vacant_.push_back(object);
  }
  std::erase_if(handles_, [](ObjectRef handle) { return !handle; });
}

void ObjectTable::place(Object& object, Vec3 pos) {
  object.pos = pos;
  if (const BlockPos block = BlockPos::of(round_to_node(pos)); block != object.block) {
    // The grid finds the object by its old `block`, so this comes before `enter_block` overwrites
    // it.
    grid_.erase(object);
    enter_block(object, block);
  }
  for (ObjectRef child : object.children) {
    assert(child && "a removed object has been detached from its carrier");
    place(*Object::of(child), pos);
  }
}

void ObjectTable::enter_block(Object& object, BlockPos block) {
  object.block = block;
  grid_.insert(object);
  arrivals_.push_back(object.handle());
  ++shifts_;
}

}  // namespace loam
