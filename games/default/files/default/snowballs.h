#pragma once

#include "games/default/files/creative/creative.h"

namespace loam {

/// A thrown snowball stings what it hits, and leaves a layer of snow.
class Snowballs : Services {
 public:
  Snowballs(Builtin& builtin, const Creative& creative) : Services(builtin), creative_(creative) {}

  NewWielded snow_shoot_snowball(Use use);

 private:
  void snowball_impact(const Impact& impact);
  void leave_snow(NodePos pos);

  const Creative& creative_;
};

}  // namespace loam
