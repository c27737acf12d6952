/*
 * Keeps signals right as nodes are placed, dug, destroyed or blown up, and drives the action queue
 * from the engine's steps. A placement looks for sources around the new node; a removal leads to
 * on_dignode, which queues the loss of power and then the autoconnect hooks. The destruct handler
 * and after_removal can both hear of one removal, and awaited_, with the roles of the old and the
 * new node, settles which of them acts.
 */
#include "games/default/files/bluestone/lumicors/lumicors.h"

#include "games/default/files/bluestone/lumicors/world_files.h"

namespace loam {
namespace {

constexpr double default_resume_time = 4;
constexpr int default_steps_per_pass = 3;
// Applies outside singleplayer to a delay from the settings as well as to the default, which grows
// from 3 steps to 9.
constexpr int server_slowdown = 3;

std::string hook_function(std::string_view name) { return cat("autoconnect_hook_", name); }

}  // namespace

Lumicor::Lumicor(Builtin& builtin, Creative& creative)
    : Services(builtin),
      CircuitSignals(types, map),
      resume_time_(setting("resumetime", default_resume_time)),
      delay_time_(setting("delaytime", default_steps_per_pass * engine.step_length()) *
                  (engine.is_singleplayer() ? 1 : server_slowdown)) {
  creative.has_circuit_role = [](const ItemDef& item) { return item.extension<CircuitRole>() != nullptr; };
  load_action_queue(queue, engine);
  builtin.register_globalstep([this](double dtime) { step(dtime); });
  builtin.register_on_shutdown([this] { save_action_queue(engine); });
  release_force_loaded_circuits(engine);

  builtin.register_on_placenode([this](const Placement& placed) {
    on_placenode(placed.pos, placed.node);
    return false;
  });
  builtin.register_on_dignode([this](const Dig& dug) { after_removal(dug.pos, dug.node); });
  // Left until the start so that node types registered after this constructor are wrapped too.
  builtin.register_on_start([this] { watch_destruction(); });
}

void Lumicor::watch_destruction() {
  // Every way a node goes sets another over it, so its destruct handler hears of a dig as it does of a drop
  // from a support that went, a flood, a blast or a fire. A dig runs the service among its own callbacks.
  for (const ItemDef* def : types.all()) {
    if (def->kind != ItemKind::node || !def->extension<CircuitRole>()) continue;
    builtin.override_item(std::string(def->name), [this](ItemDef& watched) {
      watched.after_destruct = [this, before = std::move(watched.after_destruct)](NodePos pos,
                                                                                  Node old_node) {
        if (before) before(pos, old_node);
        destroyed(pos, old_node);
      };
      if (!watched.on_dig) return;
      watched.on_dig = [this, before = std::move(watched.on_dig)](const Dig& dig) {
        // A destruction at this position is only noted while the old handler runs. If no
        // after_removal has claimed it by then, the end of this scope announces it.
        const HeldBack held(*this, {dig.pos});
        return before(dig);
      };
    });
  }
}

void Lumicor::destroyed(NodePos pos, Node old_node) {
  // A circuit node set in its place is the business of what set it: a wire taking another shape, a piston
  // that extends.
  if (roles.wiring(map.get(pos)).role) return;
  // Searched from the back, so the innermost HeldBack takes the node. An entry that already holds
  // one is passed over.
  const auto awaited = std::find_if(awaited_.rbegin(), awaited_.rend(),
                                    [&](const Awaited& each) { return each.pos == pos && !each.destroyed; });
  if (awaited != awaited_.rend()) {
    awaited->destroyed = old_node;
    return;
  }
  on_dignode(pos, old_node);
}

void Lumicor::after_removal(NodePos pos, Node node) {
  const auto awaited = std::find_if(awaited_.rbegin(), awaited_.rend(), [&](const Awaited& each) {
    return each.pos == pos && each.destroyed && !each.is_announced;
  });
  if (awaited != awaited_.rend()) {
    // Marked before the call, so that neither another after_removal nor the end of the HeldBack
    // announces it again.
    awaited->is_announced = true;
    return on_dignode(pos, node);
  }
  // A circuit node that gave way to something without a role has been through destroyed, which ran
  // on_dignode. A plain node, or a circuit node replaced by another one, has not, so its turn
  // comes here.
  const bool was_destroyed = roles.wiring(node).role && !roles.wiring(map.get(pos)).role;
  if (!was_destroyed) on_dignode(pos, node);
}

Lumicor::HeldBack::HeldBack(Lumicor& lumicor, const std::vector<NodePos>& positions)
    : lumicor_(lumicor), first_(lumicor.awaited_.size()) {
  for (NodePos pos : positions) lumicor_.awaited_.push_back({pos});
}

Lumicor::HeldBack::~HeldBack() {
  std::vector<Awaited>& awaited = lumicor_.awaited_;
  // Copied and taken off the list first, so that nothing on_dignode sets off can match these
  // entries. The resize drops all from first_ on, so HeldBacks must end in the reverse order of
  // their making.
  const std::vector<Awaited> mine(awaited.begin() + static_cast<std::ptrdiff_t>(first_), awaited.end());
  awaited.resize(first_);
  for (const Awaited& each : mine) {
    if (each.destroyed && !each.is_announced) lumicor_.on_dignode(each.pos, *each.destroyed);
  }
}

void Lumicor::step(double dtime) {
  running_time_ += dtime;
  if (!has_reached(running_time_, resume_time_)) return;
  since_pass_ += dtime;
  // The queue gets the whole time since the last pass, and the count restarts. A sum that merely
  // equals the delay waits for another step.
  if (since_pass_ > delay_time_ + time_tolerance) queue.run_pass(std::exchange(since_pass_, 0));
}

void Lumicor::on_placenode(NodePos pos, Node node) {
  // The hooks come first, so the search for sources below sees the shapes that they leave.
  execute_autoconnect_hooks_now(pos, node);
  if (roles.is_receptor_on(node)) receptor_on(pos, roles.receptor_get_rules(node));
  if (roles.is_conductor(node)) connect_conductor(pos, node);
  if (roles.is_effector(node)) connect_effector(pos, node);
}

void Lumicor::connect_conductor(NodePos pos, Node node) {
  const std::vector<NodePos> sources = is_powered(pos);
  for (NodePos source : sources) turnon(pos, source - pos);
  // A conductor placed in its on form with no source beside it goes off here, as no receptor_off
  // would come for it.
  if (sources.empty() && roles.is_conductor_on(node)) map.swap(pos, roles.get_conductor_off(node));
}

void Lumicor::connect_effector(NodePos pos, Node node) {
  const CircuitRules inputs = roles.effector_get_rules(node);
  std::vector<NodePos> powered;
  for (NodePos input : inputs) {
    const bool is_fed = !is_powered(pos, input).empty();
    if (is_fed) powered.push_back(input);
    changesignal(pos, node, input, is_fed ? SignalState::on : SignalState::off, 1);
  }
  // With three inputs of which one is fed, this makes three change signals and one activate. Only
  // when none is fed does deactivate go to all three.
  for (NodePos input : powered) activate(pos, node, input, 1);
  if (!powered.empty()) return;
  for (NodePos input : inputs) deactivate(pos, node, input, 1);
}

void Lumicor::on_dignode(NodePos pos, Node node) {
  if (roles.is_conductor_on(node)) {
    // The neighbours are told as if a source had gone off here; the walk then finds out whether
    // another one still feeds them.
    receptor_off(pos, roles.conductor_get_rules(node));
  } else if (roles.is_receptor_on(node)) {
    receptor_off(pos, roles.receptor_get_rules(node));
  }
  execute_autoconnect_hooks_queue(pos, node);
}

std::vector<ItemStack> Lumicor::on_blastnode(NodePos pos) {
  const Node node = map.get(pos);
  map.remove(pos);
  after_removal(pos, node);
  return builtin.get_node_drops(node);
}

std::function<std::vector<ItemStack>(NodePos)> Lumicor::blast_handler() {
  return [this](NodePos pos) { return on_blastnode(pos); };
}

void Lumicor::register_node(std::string_view name, const std::function<NodeDef(SignalState)>& variant) {
  // For ":a:b" the types are registered as ":a:b_on" and ":a:b_off", while the drop and the pair
  // use "a:b", from which flipstate builds the name of the other type.
  const std::string basename(name.substr(name.starts_with(':') ? 1 : 0));
  for (SignalState state : {SignalState::on, SignalState::off}) {
    NodeDef def = variant(state);
    if (std::holds_alternative<std::monostate>(def.drop)) def.drop = cat(basename, "_off");
    if (!def.on_blast) def.on_blast = blast_handler();
    def.set_extension(CircuitPair{basename, state});
    builtin.register_node(cat(name, "_", state_word(state)), std::move(def));
  }
}

SignalState Lumicor::flipstate(NodePos pos, Node node) {
  const CircuitPair* pair = types.def(node).extension<CircuitPair>();
  if (!pair) throw Error(cat(types.name(node), " is not one of an on and off pair"));
  const SignalState state = opposite(pair->state);
  map.swap(pos, types.node(cat(pair->basename, "_", state_word(state)), node.param2));
  return state;
}

void Lumicor::register_autoconnect_hook(const std::string& name, AutoconnectHook hook) {
  // The lambda takes its copy before the hook is moved below. The action carries the node because
  // after a dig the map no longer has it.
  queue.add_function(hook_function(name),
                     [hook](const CircuitAction& action) { hook(action.pos, action.params.node); });
  autoconnect_hooks_[name] = std::move(hook);
}

void Lumicor::execute_autoconnect_hooks_now(NodePos pos, Node node) const {
  for (const auto& [name, hook] : autoconnect_hooks_) hook(pos, node);
}

void Lumicor::execute_autoconnect_hooks_queue(NodePos pos, Node node) {
  for (const auto& [name, hook] : autoconnect_hooks_) {
    queue.add_action({.pos = pos, .func = hook_function(name), .params = {.node = node}});
  }
}

}  // namespace loam
