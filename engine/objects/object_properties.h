#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/box.h"

namespace loam {

class NodeSet;

enum class Visual { sprite, upright_sprite, cube, mesh, item };

struct ObjectProperties {
  int hp_max = 10;
  /// Whether it collides with nodes.
  bool physical = false;
  /// For a client; here objects pass through each other.
  bool collide_with_objects = true;
  Aabb collision_box = Aabb::cube(0.5);
  /// The collision box when absent.
  std::optional<Aabb> selection_box;
  bool pointable = true;
  /// How high it steps without jumping.
  double step_height = 0;
  /// The nodes that it does not step onto, however low they are.
  const NodeSet* barriers = nullptr;
  double eye_height = 1.625;

  Visual visual = Visual::sprite;
  Vec2 visual_size{1, 1};
  std::string mesh;
  std::vector<std::string> textures;
  /// The item string that an item view shows; its first texture when empty.
  std::string wield_item;
  bool is_visible = true;
  bool makes_footstep_sound = false;
  /// Radians a second.
  double automatic_rotate = 0;
  int glow = 0;
  std::string nametag;
  std::string nametag_color;
  std::string infotext;
};

struct FrameRange {
  int first = 0, last = 0;
  bool operator==(const FrameRange&) const = default;
};

struct Animation {
  FrameRange frames;
  double speed = 15;
  double blend = 0;
  bool loop = true;
  /// What the game calls it, for those who cannot see the frames.
  std::string name;
};

/// How a child is drawn on its parent: tenths of a node, and degrees. Its position is its parent's.
struct Attachment {
  Vec3 offset;
  Vec3 rotation;
};

}  // namespace loam
