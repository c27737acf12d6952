/*
 * Works out how a mob appears from its definition and its present condition, and picks its
 * animation clips. `show` sends coat, mesh and boxes to the object in one change, so it has to be
 * called again whenever `child` or `gotten` changes. `set_animation` remembers the clip in
 * `playing_` and leaves the object alone when nothing new is to be played.
 */
#include "games/default/files/mobs_nuvo/mobs.h"

namespace loam {

double MobLooks::scale() const { return mob.breeding.child ? 0.5 : 1; }

Aabb MobLooks::body() const { return mob.def.collisionbox.scaled(scale()); }

void MobLooks::show() {
  const MobDef& def = mob.def;
  // Drawn once; a coat that is already set stays, so later calls do not recolour the mob.
  if (base_texture.empty() && !def.textures.empty()) base_texture = mob.random.pick(def.textures);

  mob.object.change_properties([&](ObjectProperties& shown) {
    // Youth goes before shearing: a child with a texture of its own shows that one even when
    // `gotten` is set.
    shown.textures = mob.breeding.child && !def.child_texture.empty() ? def.child_texture
                     : mob.gotten && !def.gotten_texture.empty()      ? def.gotten_texture
                                                                      : base_texture;
    shown.mesh = mob.gotten && !def.gotten_mesh.empty() ? def.gotten_mesh : def.mesh;
    shown.visual_size = {def.visual_size.x * scale(), def.visual_size.y * scale()};
    shown.collision_box = body();
    shown.selection_box = def.selectionbox.value_or(def.collisionbox).scaled(scale());
    shown.step_height = mob.movement.stepheight;
  });
}

std::string_view MobLooks::running_clip() const { return mob.def.animation.find("run") ? "run" : "walk"; }

void MobLooks::set_animation(std::string_view name, bool force) {
  // While "walk2" plays, a call for "walk" changes nothing and draws no new variant. Strikes and
  // shots pass, since each may draw another.
  if (!force && name != "punch" && name != "shoot" && playing_ && contains(playing_->name, name)) return;
  const MobClip* clip = draw_variant(name);
  // Even a forced call does not restart the clip that is playing.
  if (!clip || clip == playing_) return;
  playing_ = clip;
  mob.object.set_animation({.frames = clip->frames,
                            .speed = clip->speed.value_or(mob.def.animation.speed_normal),
                            .loop = clip->loop,
                            .name = clip->name});
}

const MobClip* MobLooks::draw_variant(std::string_view name) const {
  const MobAnimations& animations = mob.def.animation;
  int variants = 0;
  for (const MobClip& clip : animations.clips) {
    // A variant is the name plus one character, so "walk" does not take "walking" for one.
    if (clip.name.size() != name.size() + 1 || !clip.name.starts_with(name)) continue;
    if (const char digit = clip.name.back(); digit >= '1' && digit <= '4') {
      variants = std::max(variants, digit - '0');
    }
  }
  // The highest digit sets the range and 0 stands for the plain clip: "walk1" and "walk2" give a
  // draw from 0 to 2.
  const int drawn = variants == 0 ? 0 : mob.random.range(0, variants);
  return drawn == 0 ? animations.find(name) : animations.find(cat(name, drawn));
}

}  // namespace loam
