#pragma once

#include <optional>

#include "builtin/game/services.h"

namespace loam {

/// Carries a node and its metadata down, and sets it again where it lands.
class FallingNode : public Entity, Services {
 public:
  static constexpr std::string_view type_name = "__builtin:falling_node";

  static void register_type(Builtin& builtin);
  using Services::Services;

  /// `level` is that of a leveled node; 0 stands for its type's own.
  void set_node(Node node, Metadata meta = {}, int level = 0);

  void on_activate(std::string_view saved, double seconds_unloaded) override;
  void on_step(double dtime) override;
  std::string snapshot() const override;

 private:
  bool floats_on(const NodeDef& ground) const;
  void land_on(NodePos ground_pos);
  void clear_cell(NodePos pos);
  void become_node(NodePos pos);

  std::optional<Node> node_;
  Metadata meta_;
  int level_ = 0;
  double timer_ = 0;
};

}  // namespace loam
