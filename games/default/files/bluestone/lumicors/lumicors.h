// The core of the circuits: sources (receptors) feed conductors, which carry the signal to effectors.
// A node type joins in with a `CircuitRole` (circuit_role.h); a source announces its changes with
// `receptor_on` and `receptor_off` (signals.h); this class keeps circuits right as nodes come and go.
#pragma once

#include "builtin/game/services.h"
#include "games/default/files/bluestone/lumicors/signals.h"
#include "games/default/files/creative/creative.h"

namespace loam {

/// The item that every wire drops and that recipes ask for.
inline constexpr const char* wire_item = "lumicors:wire_00000000_off";

/// Marks the two types that `Lumicor::register_node` makes.
struct CircuitPair {
  std::string basename;
  SignalState state;
};

class Lumicor : Services, public CircuitSignals {
 public:
  using AutoconnectHook = std::function<void(NodePos, Node placed_or_dug)>;

  Lumicor(Builtin& builtin, Creative& creative);

  /// Runs by itself when a player places a node; call it for nodes that code moves.
  void on_placenode(NodePos pos, Node node);
  /// Runs by itself as a node with a circuit role is destroyed, however that comes about, unless another such
  /// node takes its place.
  void on_dignode(NodePos pos, Node node);
  /// `on_dignode`, unless the node's destruction has run it already. For a node that a dig or a move has
  /// just removed.
  void after_removal(NodePos pos, Node node);

  /// While it lives, a circuit node destroyed at one of the positions waits for `after_removal`, so that its
  /// dig service comes where a dig or a move runs it, behind whatever they do first. One that nobody asked
  /// for by the end has it then.
  class HeldBack {
   public:
    HeldBack(Lumicor& lumicor, const std::vector<NodePos>& positions);
    ~HeldBack();
    HeldBack(const HeldBack&) = delete;
    HeldBack& operator=(const HeldBack&) = delete;

   private:
    Lumicor& lumicor_;
    std::size_t first_;
  };

  /// Removes the node and gives its drops.
  std::vector<ItemStack> on_blastnode(NodePos pos);
  /// `on_blastnode`, for a definition's `on_blast`.
  std::function<std::vector<ItemStack>(NodePos)> blast_handler();

  /// Registers NAME_on and NAME_off as `variant` defines them. Unless it says otherwise both drop NAME_off
  /// and have the blast handler.
  void register_node(std::string_view name, const std::function<NodeDef(SignalState)>& variant);
  /// Swaps a node of such a pair for the other one and gives the new state, which the caller announces.
  SignalState flipstate(NodePos pos, Node node);

  /// For nodes that change their shape with their neighbours. The hook runs at once after a placement, and
  /// after a dig once the signals have been brought up to date.
  void register_autoconnect_hook(const std::string& name, AutoconnectHook hook);
  void execute_autoconnect_hooks_now(NodePos pos, Node node) const;
  void execute_autoconnect_hooks_queue(NodePos pos, Node node);

  /// The setting "lumicor.NAME", read as the kind of the fallback.
  template <typename T>
  T setting(std::string_view name, T fallback) const {
    const std::string key = cat("lumicor.", name);
    if constexpr (std::is_same_v<T, bool>) {
      return engine.settings.flag(key).value_or(fallback);
    } else if constexpr (std::is_same_v<T, double>) {
      return engine.settings.number(key).value_or(fallback);
    } else {
      return engine.settings.get(key).value_or(fallback);
    }
  }

 private:
  void step(double dtime);
  void watch_destruction();
  void destroyed(NodePos pos, Node old_node);
  void connect_conductor(NodePos pos, Node node);
  void connect_effector(NodePos pos, Node node);

  struct Awaited {
    NodePos pos;
    std::optional<Node> destroyed;
    bool is_announced = false;
  };

  ByName<AutoconnectHook> autoconnect_hooks_;
  /// Of every `HeldBack` alive, the innermost last.
  std::vector<Awaited> awaited_;
  const double resume_time_, delay_time_;
  double running_time_ = 0, since_pass_ = 0;
};

}  // namespace loam
