#pragma once

#include "engine/items/node.h"

namespace loam {

/// Kept on every piece that the workbench cuts from a block, for a rule that asks what the piece is of rather
/// than what it is good for. It lives here, below the workbench, because modules that load earlier ask it.
struct CutFrom {
  ContentId block;
};

}  // namespace loam
