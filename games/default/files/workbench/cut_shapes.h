#pragma once

#include "builtin/game/services.h"

namespace loam {

/// A box by its low corner and its extents, in sixteenths of a node from the node's low corner.
constexpr Aabb pixelbox(Vec3 corner, Vec3 extents) {
  const Vec3 from_centre = corner - Vec3{8, 8, 8};
  return box_in_sixteenths(from_centre, from_centre + extents);
}

struct CutShape {
  std::string_view name;
  /// Pieces from one block.
  int yield = 1;
  /// None for the slope, which is a mesh.
  std::vector<Aabb> boxes;
};

/// Registers twelve shapes under "stairs:" for every plain block that is registered so far.
class CutShapes : Services {
 public:
  explicit CutShapes(Builtin& builtin);

  bool is_cuttable(std::string_view block) const { return cuttable_.contains(block); }
  static std::string name_of(std::string_view shape, std::string_view block);

  /// In the order of the saw's slots.
  const std::vector<CutShape> defs;

 private:
  void register_old_names(std::string_view block);
  void register_fixed_old_names();
  void offer_alias(const std::string& name, const std::string& target);

  std::set<std::string, std::less<>> cuttable_;
};

}  // namespace loam
