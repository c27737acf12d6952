// Bluestone wire. Every way of connecting is a node type of its own, and a wire changes its type so that it
// reaches exactly the circuit nodes that link to it.
#pragma once

#include "games/default/files/bluestone/lumicors/lumicors.h"

namespace loam {

class Wires : Services {
 public:
  Wires(Builtin& builtin, Lumicor& lumicor);

 private:
  void reshape_around(NodePos pos, Node placed_or_dug);
  void reshape(NodePos pos);
  bool is_wire(Node node) const;
  bool connects(NodePos pos, NodePos offset) const;

  Lumicor& lumicor_;
  /// Where a wire looks for something to connect to.
  const CircuitRules reach_ = rule_presets::default_();
};

}  // namespace loam
