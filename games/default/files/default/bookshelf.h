#pragma once

#include "games/default/files/default/default.h"

namespace loam {

/// Holds nothing but books, and counts them in its hover text.
class Bookshelf : Services {
 public:
  Bookshelf(Builtin& builtin, const Default& default_);

 private:
  void count_books(NodePos pos) const;
};

}  // namespace loam
