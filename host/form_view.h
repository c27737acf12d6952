#pragma once

#include <string>
#include <string_view>

#include "engine/server/engine.h"

namespace loam {

/// A form's labels, fields, buttons and slots, under the names that `fields` and `move` take.
std::string describe_form(Engine& engine, Player viewer, std::string_view layout);

}  // namespace loam
