/*
 * Supplies the world options shared by the built-in layer's tests: modules are switched off, and a
 * load hook registers a small set of types before it runs the caller's own hook.
 */
#pragma once

#include "tests/world.h"

namespace loam {

/// The built-in layer alone, with a few types to dig, place and drop.
inline WorldOptions with_test_content(WorldOptions options = {}) {
  options.with_modules = false;
  // The caller's hook is copied into the lambda before the assignment overwrites it. It runs last,
  // so it can override or refer to the types above it, and it may be empty.
  options.load = [more = options.load](Game& game) {
    Builtin& builtin = game.builtin;
    // The nodes below share this group so that a player can dig them without holding a tool.
    const Groups loose{{"dig_immediate", 3}};
    builtin.register_node("test:block", {.groups = loose});
    builtin.register_node("test:sand", {.groups = loose.with({{"falling_node", 1}})});
    builtin.register_node("test:torch", {.groups = loose.with({{"attached_node", 1}}),
                                         .paramtype2 = ParamType2::wallmounted,
                                         .walkable = false});
    builtin.register_node("test:grass", {.groups = loose, .walkable = false, .buildable_to = true});
    builtin.register_node("test:tile", {.groups = loose, .paramtype2 = ParamType2::colorfacedir});
    builtin.register_craftitem("test:gem", {});
    if (more) more(game);
  };
  return options;
}

}  // namespace loam
