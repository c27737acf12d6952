// What the circuits keep in the world's directory.
#pragma once

#include <string_view>

#include "engine/core/value.h"
#include "engine/server/engine.h"
#include "games/default/files/bluestone/lumicors/action_queue.h"

namespace loam {

/// An empty table for a file that is missing or empty, and for one that does not parse, which is set aside.
Value file2table(const WorldFiles& files, std::string_view name);
Outcome table2file(const WorldFiles& files, std::string_view name, const Value& table);

/// Takes up what was pending at the latest save or shutdown, and from now on keeps it with every save.
void load_action_queue(ActionQueue& queue, Engine& engine);
/// For the shutdown.
void save_action_queue(Engine& engine);

/// Older circuits kept their blocks loaded, and listed them in a file.
void release_force_loaded_circuits(Engine& engine);

}  // namespace loam
