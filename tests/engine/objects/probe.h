// A bare world with a few nodes of known shapes, and an entity that tells what happens to it.
#pragma once

#include "tests/world.h"

namespace loam {

/// A box of 0.5 that stands on its position, steps half a node and keeps its text.
struct Probe : Entity {
  void on_activate(std::string_view saved, double seconds) override {
    text = saved;
    seconds_unloaded = seconds;
  }
  void on_step(double) override { ++steps; }
  bool on_punch(const Punch&) override { return parries; }
  void on_detach_child(ObjectRef child) override {
    // Calling an empty std::function would throw, and most probes have no handler set.
    if (on_detach) on_detach(child);
  }
  std::string snapshot() const override { return text; }
  // A probe with the text "fleeting" removes its own object during its second save and still
  // returns its text, so the caller meets an object that vanishes in the middle of saving. Unlike
  // snapshot, this counts its calls.
  std::string save() override {
    if (++saves == 2 && text == "fleeting") object.remove();
    return text;
  }

  std::string text;
  double seconds_unloaded = 0;
  int steps = 0, saves = 0;
  bool parries = false;
  std::function<void(ObjectRef)> on_detach;
};

inline void register_probe(Builtin& builtin) {
  builtin.register_entity<Probe>(
      "test:probe",
      {.physical = true, .collision_box = {{-0.25, 0, -0.25}, {0.25, 0.5, 0.25}}, .step_height = 0.5});
}

inline void register_shapes(Builtin& builtin) {
  builtin.register_node("test:slab", {.node_box = FixedBoxes{{{{-0.5, -0.5, -0.5}, {0.5, 0, 0.5}}}},
                                      .paramtype2 = ParamType2::facedir});
  // The box reaches to z = 1.5, a whole node beyond its own, so it also covers the neighbour that
  // its facedir turns it towards.
  builtin.register_node("test:bed", {.node_box = FixedBoxes{{{{-0.5, -0.5, -0.5}, {0.5, 0.25, 1.5}}}},
                                     .paramtype2 = ParamType2::facedir});
  builtin.register_node("test:panel",
                        {.node_box = WallMountedBoxes{}, .paramtype2 = ParamType2::wallmounted});
  // Both boxes end at 1, half a node above the top of the wall's own node, which makes it 1.5
  // high. Only the right side has an arm.
  builtin.register_node(
      "test:wall", {.collision_box = ConnectedBoxes{.fixed = {{{-0.125, -0.5, -0.125}, {0.125, 1, 0.125}}},
                                                    .right = {{{0, -0.5, -0.125}, {0.5, 1, 0.125}}}},
                    .connects_to = {"test:wall", "test:floor"}});
  builtin.register_node("test:grass", {.walkable = false});
}

inline WorldOptions probe_world(std::function<void(Builtin&)> load_more = {}) {
  // The lambda keeps its own copy of load_more, because the options outlive this call. It runs
  // last, so it can build on the probe and the shapes.
  return {.with_modules = false, .load = [load_more](Game& game) {
            register_probe(game.builtin);
            register_shapes(game.builtin);
            if (load_more) load_more(game.builtin);
          }};
}

inline ObjectRef add_probe(World& world, Vec3 pos, std::string_view text = {}) {
  return world.engine().objects.add_entity(pos, "test:probe", text);
}

}  // namespace loam
