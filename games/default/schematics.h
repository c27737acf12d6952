// The structure templates in the modules' `schematics` folders. The build puts them into the program.
#pragma once

#include <span>
#include <string_view>

#include "engine/mapgen/structure.h"

namespace loam {

struct SchematicFile {
  std::string_view module, name, text;
};

std::span<const SchematicFile> schematic_files();

/// For example `load_schematic("default", "apple_tree.mts")`. Throws `Error` when there is no such file, or
/// when it does not parse.
Structure load_schematic(std::string_view module, std::string_view name);

}  // namespace loam
