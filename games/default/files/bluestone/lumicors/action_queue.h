// Everything that a circuit does waits here for a pass. Actions name their functions, so that those which are
// pending at a shutdown can be taken up again.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "games/default/files/bluestone/lumicors/circuit_role.h"
#include "games/default/files/bluestone/lumicors/run_order.h"

namespace loam {

/// Each function reads those that it needs.
struct ActionParams {
  std::optional<CircuitRules> rules;
  NodePos link;
  SignalState state = SignalState::off;
  Node node;

  bool operator==(const ActionParams&) const = default;
};

/// What a new action must share with a pending one at its position to take its place, whatever their
/// functions.
enum class ReplacementKey {
  none,
  rules,
  link,
  /// The link too, but apart from the actions keyed by `link`.
  change,
};

struct CircuitAction {
  NodePos pos;
  std::string func;
  ActionParams params;
  /// Seconds still to wait. The pass that counts them down to nothing does not run it yet; the next one does.
  double time = 0;
  ReplacementKey owcheck = ReplacementKey::none;
  /// Within a pass the higher runs first, and equals in the order of their adding.
  double priority = 1;

  bool operator==(const CircuitAction&) const = default;
};

/// The replacement test. Rules match those that begin with them.
bool cmp_any(const CircuitAction& added, const CircuitAction& pending);

class ActionQueue {
 public:
  using Function = std::function<void(const CircuitAction&)>;

  void add_function(std::string name, Function function);
  /// Appends the action, and removes the first pending one that it replaces.
  void add_action(CircuitAction action);
  /// Appends the action and replaces nothing.
  void append(CircuitAction action);
  /// Does nothing when no function has the action's name.
  void execute(const CircuitAction& action) const;
  /// Counts the waiting actions down and runs the due ones. What they add waits for the next pass.
  void run_pass(double elapsed);

  /// The pending ones, in queue order.
  std::vector<CircuitAction> actions() const;

 private:
  static constexpr std::size_t no_slot = -1;

  struct Slot {
    CircuitAction action;
    bool replaced = false;
    /// The keyed action before this one at the same position.
    std::size_t earlier = no_slot;
  };

  void remove_replaced_by(const CircuitAction& action);

  std::map<std::string, Function, std::less<>> funcs_;
  std::vector<Slot> slots_;
  /// Those of the latest pass. The two lists change places, so that neither has to grow again.
  std::vector<Slot> taken_;
  RunOrder due_;
  /// The slot of the latest keyed action at each position.
  std::unordered_map<std::uint64_t, std::size_t> latest_at_;
};

}  // namespace loam
