#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace loam {

/// Biomes, ores or decorations, each under its name or, without one, under its registration's number.
template <typename Def>
using MapgenRecords = std::map<std::variant<int, std::string>, Def>;

/// Of two that share a name the later is kept, though the generator uses both.
template <typename Def>
MapgenRecords<Def> mapgen_records(const std::vector<Def>& registered) {
  MapgenRecords<Def> records;
  for (int number = 0; const Def& def : registered) {
    if (def.name.empty()) {
      records[number] = def;
    } else {
      records[def.name] = def;
    }
    ++number;
  }
  return records;
}

}  // namespace loam
