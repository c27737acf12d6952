#pragma once

#include "builtin/game/builtin.h"

namespace loam {

/// Registers the chat hook that runs every message beginning with "/", and the server's own commands.
void register_server_commands(Builtin& builtin);

}  // namespace loam
