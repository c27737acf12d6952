#pragma once

#include "builtin/game/builtin.h"

namespace loam {

/// Older worlds hold types of their own for pistons that point up or down. They are converted as they load.
void register_legacy_piston_upgrades(Builtin& builtin);

}  // namespace loam
