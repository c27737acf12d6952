/*
 * Gives circuit tests a World in which building a node also tells the Lumicor module about it,
 * which queues actions that later passes run as the world steps. A test builds, calls pass to
 * watch single passes or settle to let the queue run dry, and then reads node names.
 */
#pragma once

#include "games/default/files/bluestone/lumicors/lumicors.h"
#include "tests/world.h"

namespace loam {

inline void PrintTo(const CircuitAction& action, std::ostream* out) {
  *out << action.func << " at " << action.pos << " by " << action.params.link << " "
       << state_word(action.params.state) << ", priority " << action.priority << ", waits " << action.time;
}

namespace circuit_parts {

inline const std::string wire = wire_item;
inline const std::string power_block = "lumicors_materials:bluestoneblock";
inline const std::string lever = "lumicors_walllever:wall_lever_off";
inline const std::string lamp = "lumicors_lightstone:lightstone_off";
inline const std::string lit_lamp = "lumicors_lightstone:lightstone_on";
/// The facing whose direction is +x.
inline constexpr int facing_east = 1;

}  // namespace circuit_parts

/// A world whose circuits run from the first step, and in which they are built without regard to reach.
class CircuitWorld : public World {
 public:
  // Holds without multiplayer; on a server passes come ten steps apart, so pass would fall short
  // there.
  static constexpr int steps_per_pass = 4;

  explicit CircuitWorld(WorldOptions options = {}) : World(without_pause(std::move(options))) {}

  Lumicor& lumicor() const { return module<Lumicor>(); }

  void build(NodePos pos, std::string_view name, int param2 = 0) {
    set(pos, name, param2);
    lumicor().on_placenode(pos, node(pos));
  }
  void lay_wire(const Box& box) {
    for (NodePos pos : box) build(pos, wire_item);
  }

  void pass(int passes = 1) { step(passes * steps_per_pass); }
  // Fails the test if the queue still holds an action when the wait of 10 runs out.
  void settle() {
    EXPECT_TRUE(wait_until([this] { return lumicor().queue.actions().empty(); }, 10));
  }
  // Goes by the end of the name, so a delayer such as delayer_on_2 counts as off.
  bool is_on(NodePos pos) { return node_name(pos).ends_with("_on"); }

 private:
  static WorldOptions without_pause(WorldOptions options) {
    options.settings.emplace_back("lumicor.resumetime", "0");
    return options;
  }
};

}  // namespace loam
