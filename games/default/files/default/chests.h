#pragma once

#include "games/default/files/default/default.h"

namespace loam {

/// A chest that is placed beside a single one joins it into a large chest. Each half keeps its own slots.
class Chests : Services {
 public:
  Chests(Builtin& builtin, const Default& default_);

 private:
  enum class Half { left, right };

  NodeDef chest_def(const Default& default_);
  void register_half(Half half, NodeDef def);

  void construct(NodePos pos);
  /// Makes the chest that half of a large one, if a single chest stands where its partner would.
  bool join_as(Half half, NodePos pos);
  void release_partner(Half half, NodePos pos);
  void spill(const Dig& dug);
  std::optional<NodePos> partner_of(Half half, NodePos pos) const;
  void present_single(NodePos pos);
  void present_half(Half half, NodePos pos, NodePos partner);

  static Half other(Half half) { return half == Half::left ? Half::right : Half::left; }
  static std::string_view name_of(Half half) {
    return half == Half::left ? "default:chest_left" : "default:chest_right";
  }
};

}  // namespace loam
