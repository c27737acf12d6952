/*
 * Files each object in a hash map that leads from a column of blocks to an unsorted list of
 * layers, one for each block that holds something. An object's `block` and `place_in_block` say
 * where its pointer lies, so `block` may change only while the object is not filed. Searches visit
 * the layers that a box of blocks covers, test each object there and sort the handles by id, since
 * neither the map nor the removal by swapping keeps an order.
 */
#include "engine/objects/object_grid.h"

#include <algorithm>
#include <cassert>

namespace loam {
namespace {

// With y fixed at 0, all blocks of a column share one key.
std::uint64_t column_key(int x, int z) { return BlockPos{x, 0, z}.key(); }

auto find_layer(auto& column, int y) {
  return std::find_if(column.begin(), column.end(), [y](const auto& layer) { return layer.y == y; });
}

}  // namespace

void ObjectGrid::insert(Object& object) {
  Column& column = columns_[column_key(object.block.x, object.block.z)];
  auto layer = find_layer(column, object.block.y);
  if (layer == column.end()) layer = column.insert(layer, {.y = object.block.y});
  object.place_in_block = layer->objects.size();
  layer->objects.push_back(&object);
}

void ObjectGrid::erase(Object& object) {
  const auto entry = columns_.find(column_key(object.block.x, object.block.z));
  assert(entry != columns_.end() && "an object is filed under its block until it is erased");
  Column& column = entry->second;
  const auto layer = find_layer(column, object.block.y);
  assert(layer != column.end() && layer->objects[object.place_in_block] == &object &&
         "an object is filed under its block until it is erased");
  // The last object fills the gap, so nothing else shifts. Erasing A from [A, B, C] leaves [C, B],
  // and C's place becomes 0. If the object is itself the last, the two writes change nothing and
  // the pop removes it.
  Object* last = layer->objects.back();
  last->place_in_block = object.place_in_block;
  layer->objects[object.place_in_block] = last;
  layer->objects.pop_back();
  // Empty layers and columns go at once, so the size of `columns_` counts only columns that hold
  // objects, which the choice in `for_each_layer` relies on.
  if (layer->objects.empty()) column.erase(layer);
  if (column.empty()) columns_.erase(entry);
}

template <typename Visit>
void ObjectGrid::for_each_layer(BlockPos min, BlockPos max, Visit visit) const {
  const auto visit_column = [&](const Column& column) {
    for (const Layer& layer : column) {
      if (layer.y >= min.y && layer.y <= max.y) visit(layer.objects);
    }
  };
  // Takes the shorter walk. A range of 10 by 10 columns needs 100 lookups; if only 40 columns
  // exist, those are scanned instead. The product is taken in 64 bits, for a wide range overflows
  // an int.
  const std::int64_t columns_in_range = std::int64_t{max.x - min.x + 1} * (max.z - min.z + 1);
  if (columns_in_range > std::ssize(columns_)) {
    for (const auto& [key, column] : columns_) {
      const BlockPos at = BlockPos::from_key(key);
      if (at.x >= min.x && at.x <= max.x && at.z >= min.z && at.z <= max.z) visit_column(column);
    }
    return;
  }
  for (int x = min.x; x <= max.x; ++x) {
    for (int z = min.z; z <= max.z; ++z) {
      if (const auto entry = columns_.find(column_key(x, z)); entry != columns_.end())
        visit_column(entry->second);
    }
  }
}

template <typename Test>
std::vector<ObjectRef> ObjectGrid::select(const Aabb& bounds, Test wanted) const {
  std::vector<ObjectRef> found;
  // The corners are rounded just as `ObjectTable` rounds a position to file it, so an object near
  // a block's edge is looked for where it was filed.
  for_each_layer(BlockPos::of(round_to_node(bounds.min)), BlockPos::of(round_to_node(bounds.max)),
                 [&](const std::vector<Object*>& objects) {
                   for (Object* object : objects) {
                     if (wanted(*object)) found.push_back(object->handle());
                   }
                 });
  std::sort(found.begin(), found.end(), [](ObjectRef a, ObjectRef b) { return a.id() < b.id(); });
  return found;
}

std::vector<ObjectRef> ObjectGrid::within(Vec3 centre, double radius) const {
  // Put this way round, the test turns away NaN as well as negative radii.
  if (!(radius >= 0)) return {};
  return select(Aabb::cube(radius).moved(centre), [&](const Object& object) {
    return (object.pos - centre).length_squared() <= radius * radius;
  });
}

std::vector<ObjectRef> ObjectGrid::inside(const Aabb& box) const {
  return select(box, [&](const Object& object) { return box.touches({object.pos, object.pos}); });
}

std::vector<ObjectRef> ObjectGrid::in_block(BlockPos block) const {
  // A box of a single point covers just this one block.
  const Vec3 corner = block.origin().centre();
  return select({corner, corner}, [](const Object&) { return true; });
}

int ObjectGrid::count_around(BlockPos block) const {
  std::size_t count = 0;
  for_each_layer({block.x - 1, block.y - 1, block.z - 1}, {block.x + 1, block.y + 1, block.z + 1},
                 [&](const std::vector<Object*>& objects) { count += objects.size(); });
  return static_cast<int>(count);
}

}  // namespace loam
