// Signs, standing or on a wall, on which anyone may write. An entity in front of the board shows the text.
#pragma once

#include "builtin/game/services.h"

namespace loam {

/// Where the text hangs, from the sign's position.
struct TextPlacement {
  Vec3 offset;
  double yaw = 0;
};

class Signs : Services {
 public:
  explicit Signs(Builtin& builtin);

  /// Five lines of twenty bytes, with a glyph for each printable ASCII character.
  static std::string generate_sign_texture(std::string_view text);

  /// By facing.
  static constexpr TextPlacement sign_positions[] = {
      {{0.0075, 0.18, -0.065}, pi},
      {{-0.065, 0.18, 0.0075}, pi / 2},
      {{0.0075, 0.18, 0.065}, 0},
      {{0.065, 0.18, 0.0075}, 3 * pi / 2},
  };
  /// By wall facing, less 2.
  static constexpr TextPlacement wall_sign_positions[] = {
      {{0.437, -0.005, 0.06}, pi / 2},
      {{-0.437, -0.005, -0.06}, 3 * pi / 2},
      {{-0.06, -0.005, 0.437}, pi},
      {{0.06, -0.005, -0.437}, 0},
  };

 private:
  void register_nodes();
  void construct(NodePos pos);
  NewWielded place(Use use);
  std::optional<TextPlacement> placement_at(NodePos pos) const;
  std::vector<ObjectRef> texts_at(NodePos pos) const;
  void show(NodePos pos, const TextPlacement& placement, std::string_view text);
  void write(const NodeFormAnswer& answer);
  void check_text(NodePos pos);
  void remove_text(NodePos pos) const;
};

}  // namespace loam
