#pragma once

#include "games/default/files/mobs_nuvo/mob_part.h"

namespace loam {

/// A mob's coat, size and animation.
class MobLooks : MobPart {
 public:
  using MobPart::MobPart;

  /// Gives the object the looks that fit the mob now: young or grown, woolly or shorn.
  void show();
  /// The collision box.
  Aabb body() const;

  /// A clip that is playing goes on unless forced; one that the type lacks changes nothing.
  void set_animation(std::string_view name, bool force = false);
  std::string_view running_clip() const;

  /// The coat of the adult; drawn when it is first shown.
  TextureSet base_texture;

 private:
  double scale() const;
  const MobClip* draw_variant(std::string_view name) const;

  const MobClip* playing_ = nullptr;
};

}  // namespace loam
