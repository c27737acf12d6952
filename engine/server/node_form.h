#pragma once

#include <optional>

#include "engine/map/map.h"
#include "engine/server/form_layout.h"
#include "engine/server/sessions.h"

namespace loam {

/// The form in the node's metadata as it reads now, if there is one.
inline std::optional<OpenForm> node_form(Map& map, NodePos pos) {
  const MetaRef meta = map.meta(pos);
  const std::string layout = meta.get("formspec");
  if (layout.empty()) return std::nullopt;
  return OpenForm{"", fill_form_layout(layout, [&](std::string_view name) { return meta.get(name); }), pos};
}

}  // namespace loam
