#pragma once

#include "tests/world.h"

namespace loam {

/// A server with the built-in layer alone and a few plain types, whose owner is "admin".
inline WorldOptions playground(std::function<void(Builtin&)> more = {}) {
  return {.multiplayer = true,
          .settings = {{"name", "admin"}, {"active_block_range", "1"}, {"enable_rollback_recording", "true"}},
          .with_modules = false,
          .load = [more](Game& game) {
            Builtin& builtin = game.builtin;
            builtin.register_craftitem("test:apple", {});
            builtin.register_craftitem("test:pear", {});
            builtin.register_node(
                "test:block", {.groups = {{"dig_immediate", 3}},
                               .sounds = NodeSounds{.dug = NodeSound{"crack"}, .place = NodeSound{"thud"}}});
            builtin.register_node("test:box", {.groups = {{"dig_immediate", 3}},
                                               .on_construct = [&map = builtin.engine.map](NodePos pos) {
                                                 map.inventory(pos).set_size("main", 2);
                                               }});
            if (more) more(builtin);
          }};
}

/// The reason of a refusal; empty when the request was delivered.
inline std::string refusal(const Outcome& outcome) { return outcome.reason(); }

}  // namespace loam
