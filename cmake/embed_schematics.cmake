# Writes OUTPUT, a source file that holds the text of each structure template in FILES.
set(rows "")
list(LENGTH FILES count)
foreach(path IN LISTS FILES)
  string(REGEX MATCH "([^/]+)/schematics/([^/]+)$" matched ${path})
  file(READ ${path} text)
  string(APPEND rows "      {\"${CMAKE_MATCH_1}\", \"${CMAKE_MATCH_2}\", R\"schematic(${text})schematic\"},\n")
endforeach()

file(WRITE ${OUTPUT} "#include \"games/default/schematics.h\"

std::span<const loam::SchematicFile> loam::schematic_files() {
  static constexpr std::array<SchematicFile, ${count}> files{{
${rows}  }};
  return files;
}
")
