/*
 * Saves the queue of pending circuit actions as text in the world's directory and reads it back,
 * and clears up a list of force-loaded blocks. Each `to_value` has a reader that looks for the
 * same keys and gives nothing when a part is wrong, so one bad field rejects its whole action but
 * not the rest of the queue. `load_action_queue` hands over a callback that serializes the queue,
 * and `save_action_queue` relies on it: it names the file and passes no content, so loading has to
 * come first.
 */
#include "games/default/files/bluestone/lumicors/world_files.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace loam {
namespace {

constexpr std::string_view queue_file = "lumicor_actionqueue";
constexpr std::string_view force_loaded_file = "lumicor_forceloaded";

/// In the order of `ReplacementKey` and of `SignalState`.
constexpr std::array key_words = {"none", "rules", "link", "change"};
constexpr std::array state_words = {state_word(SignalState::off), state_word(SignalState::on)};

// The place of the word in the table becomes the enum value, so "link", third in `key_words`,
// reads as 2. A table whose order differs from the enum's would load wrong values without any
// error.
template <typename Enum>
std::optional<Enum> read_word(const Value& saved, const auto& words) {
  const auto found = std::find(words.begin(), words.end(), saved.text().value_or(""));
  if (found == words.end()) return std::nullopt;
  return static_cast<Enum>(found - words.begin());
}

Value to_value(const CircuitRules::List& rules) { return Value::list({rules.begin(), rules.end()}); }

// Rules without groups are saved as a flat list of positions, grouped ones as a list of such
// lists. `read_rules` tells them apart by that nesting alone.
Value to_value(const CircuitRules& rules) {
  if (rules.groups().empty()) return to_value(rules.flattenrules());
  Value groups = Value::list();
  for (const CircuitRules::List& group : rules.groups()) groups.push_back(to_value(group));
  return groups;
}

// Accepts only a plain list: named fields, or a single item that is no position, reject it all.
std::optional<CircuitRules::List> read_list(const Value& saved) {
  if (!saved.is_table() || !saved.fields().empty()) return std::nullopt;
  CircuitRules::List rules;
  for (const Value& item : saved.items()) {
    if (!item.node_pos()) return std::nullopt;
    rules.push_back(*item.node_pos());
  }
  return rules;
}

// The flat form is tried first, so an empty list reads as rules with no positions, not as a
// failure. Groups are tried only after that: [p, q] is flat, and [[p], [q]] makes two groups.
std::optional<CircuitRules> read_rules(const Value& saved) {
  if (auto flat = read_list(saved)) return CircuitRules(std::move(*flat));
  std::vector<CircuitRules::List> groups;
  for (const Value& item : saved.items()) {
    auto group = read_list(item);
    if (!group) return std::nullopt;
    groups.push_back(std::move(*group));
  }
  // No items at all: the value was no table, or had only named fields.
  if (groups.empty()) return std::nullopt;
  return CircuitRules::grouped(std::move(groups));
}

// The node is saved by type name and `param2`, not by content id, and `types.node` finds it again
// from these two.
Value to_value(const ActionParams& params, const ItemTypes& types) {
  return Value::record({{"rules", params.rules ? to_value(*params.rules) : Value()},
                        {"link", params.link},
                        {"state", state_word(params.state)},
                        {"node", types.name(params.node)},
                        {"param2", params.node.param2}});
}

std::optional<ActionParams> read_params(const Value& saved, const ItemTypes& types) {
  const auto rules = read_rules(saved["rules"]);
  const auto link = saved["link"].node_pos();
  const auto state = read_word<SignalState>(saved["state"], state_words);
  const auto node = saved["node"].text();
  const auto param2 = saved["param2"].integer();
  // Only the rules may be absent, since an action can have none. Rules that are there but cannot
  // be read still reject the parameters.
  if ((!rules && !saved["rules"].is_nothing()) || !link || !state || !node || !param2) return std::nullopt;
  return ActionParams{rules, *link, *state, types.node(*node, *param2)};
}

Value to_value(const CircuitAction& action, const ItemTypes& types) {
  return Value::record({{"pos", action.pos},
                        {"func", action.func},
                        {"params", to_value(action.params, types)},
                        {"time", action.time},
                        {"owcheck", key_words[static_cast<int>(action.owcheck)]},
                        {"priority", action.priority}});
}

std::optional<CircuitAction> read_action(const Value& saved, const ItemTypes& types) {
  const auto pos = saved["pos"].node_pos();
  const auto func = saved["func"].text();
  const auto params = read_params(saved["params"], types);
  const auto time = saved["time"].number();
  const auto owcheck = read_word<ReplacementKey>(saved["owcheck"], key_words);
  const auto priority = saved["priority"].number();
  if (!pos || !func || !params || !time || !owcheck || !priority) return std::nullopt;
  return CircuitAction{*pos, *func, *params, *time, *owcheck, *priority};
}

// Empty text counts as an empty table. Nothing is returned only for text that does not parse or
// that holds something other than a table.
std::optional<Value> text2table(std::string_view text) {
  if (text.empty()) return Value::record();
  if (auto table = deserialize(text); table && table->is_table()) return table;
  return std::nullopt;
}

Value pending_actions(const ActionQueue& queue, const ItemTypes& types) {
  Value saved = Value::list();
  for (const CircuitAction& action : queue.actions()) saved.push_back(to_value(action, types));
  return saved;
}

}  // namespace

Value file2table(const WorldFiles& files, std::string_view name) {
  // A file that cannot be read becomes empty text here, so it is not set aside.
  if (auto table = text2table(files.read(name).value_or(""))) return std::move(*table);
  files.set_aside(name);
  return Value::record();
}

Outcome table2file(const WorldFiles& files, std::string_view name, const Value& table) {
  return files.write(name, serialize(table));
}

void load_action_queue(ActionQueue& queue, Engine& engine) {
  // The callback reads the queue when it is called, not now. It holds references, so the queue and
  // the engine must outlive its last call.
  engine.shutdown_files.keep(queue_file,
                             [&queue, &engine] { return serialize(pending_actions(queue, engine.types)); });
  // What a save stored is never damaged, so whatever does not parse is the file's.
  const std::optional<Value> saved = text2table(engine.shutdown_files.read(queue_file).value_or(""));
  // The queue is a pure list, so named fields mark the file as damaged too. In that case its list
  // items are still loaded below.
  if (!saved || !saved->fields().empty()) engine.files.set_aside(queue_file);
  if (!saved) return;
  for (const Value& record : saved->items()) {
    if (auto action = read_action(record, engine.types)) {
      queue.append(std::move(*action));
    } else {
      engine.log.warning("Dropping a damaged action from ", queue_file, ": ", serialize(record));
    }
  }
}

void save_action_queue(Engine& engine) {
  if (const Outcome written = engine.shutdown_files.write(queue_file); !written) {
    engine.log.error("The pending circuit actions could not be saved: ", written.reason());
  }
}

void release_force_loaded_circuits(Engine& engine) {
  const Value blocks = file2table(engine.files, force_loaded_file);
  for (const auto& [digits, unused] : blocks.fields()) {
    std::uint64_t key = 0;
    // The field names are block keys in decimal. One that does not start with a digit, or does not
    // fit 64 bits, is skipped.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), key).ec != std::errc()) continue;
    engine.map.release_force_load(BlockPos::from_key(key).origin());
  }
  // Removed after the loop, so that the blocks are released once and not at each start.
  engine.files.remove(force_loaded_file);
}

}  // namespace loam
