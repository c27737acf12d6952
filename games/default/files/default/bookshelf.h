#pragma once

#include "games/default/files/default/default.h"

namespace loam {

/// Holds nothing but books, and counts them in its hover text.
class Bookshelf : Services {
 public:
  Bookshelf(Builtin& builtin, const Default& default_);

 private:
  InventoryRules inventory_rules(const Default& default_);
  void construct(NodePos pos);
  void update_bookshelf(NodePos pos);
};

}  // namespace loam
