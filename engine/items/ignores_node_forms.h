#pragma once

namespace loam {

/// Among an item's `extensions`: a right click on a node runs the item's place handler even when the node has
/// a form, which then stays shut.
struct IgnoresNodeForms {};

}  // namespace loam
