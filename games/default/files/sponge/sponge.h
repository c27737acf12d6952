// A sponge fills the cube around it with invisible nodes that keep liquids out, for as long as it stands.
#pragma once

#include "games/default/files/default/default.h"

namespace loam {

class Sponge : Services {
 public:
  /// Needs the base module to have loaded, which clears the decorations.
  Sponge(Builtin& builtin, const Default& default_);

 private:
  void register_nodes();
  void absorb(NodePos sponge, const std::string& placer);
  void release(NodePos sponge);
};

}  // namespace loam
