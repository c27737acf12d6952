/*
 * Looks up a structure template in the built-in table by exact module and file name, and parses
 * its text anew on each call.
 */
#include "games/default/schematics.h"

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace loam {

Structure load_schematic(std::string_view module, std::string_view name) {
  const std::string path = cat(module, "/schematics/", name);
  for (const SchematicFile& file : schematic_files()) {
    if (file.module == module && file.name == name) return Structure::parse(path, file.text);
  }
  throw Error(cat("There is no template ", path));
}

}  // namespace loam
