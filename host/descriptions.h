// The results of commands in words for a person.
#pragma once

#include <string>

#include "host/output.h"

namespace loam {

std::string describe_lines(const Json& lines);
std::string describe_names(const Json& names);
std::string describe_node(const Json& node);
std::string describe_player(const Json& player);
std::string describe_entities(const Json& entities);
std::string describe_counts(const Json& counts);
std::string describe_positions(const Json& positions);
std::string describe_item(const Json& item);
std::string describe_recipes(const Json& recipes);

}  // namespace loam
