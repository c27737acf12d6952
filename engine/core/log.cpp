/*
 * Looks a level's name up by its number, so `names` follows `LogLevel`'s order.
 */
#include "engine/core/log.h"

namespace loam {

std::string_view to_string(LogLevel level) {
  constexpr std::string_view names[] = {"info", "action", "warning", "error"};
  return names[static_cast<int>(level)];
}

}  // namespace loam
