/*
 * Carries effects over a restart as one serialized record. Running effects are written as if they
 * were waiting, so loading has a single kind to restore, and each is applied again when its player
 * joins. load_from_file() hands over file_text() as the source of the text before it reads, while
 * save_to_file() gives just the file name.
 */
#include "games/default/files/player/effectra/effectra.h"

namespace loam {
namespace {

constexpr std::string_view effect_file = "effectra";
/// Leaves room to count on.
constexpr int highest_saved_id = 1'000'000'000;

}  // namespace

Value Effect::to_value() const {
  return Value::record({
      {"effect_id", effect_id},
      {"effect_type_id", effect_type_id},
      {"time_left", time_left},
      {"repeat_interval_time_left", repeat_interval_time_left},
      {"start_time", static_cast<double>(start_time)},
      {"repeat_interval_start_time", static_cast<double>(repeat_interval_start_time)},
      {"playername", playername},
      {"metadata", metadata},
  });
}

// The start times are not read: an effect that was set aside starts anew.
std::optional<Effect> Effect::from_value(const Value& saved) {
  const auto type_id = saved["effect_type_id"].text();
  const auto time_left = saved["time_left"].number();
  // The type and the time left are the least that a resumed effect needs; the other fields have a
  // fallback.
  if (!type_id || !time_left) return std::nullopt;
  return Effect{
      .playername = saved["playername"].text().value_or(""),
      .effect_id = saved["effect_id"].integer().value_or(0),
      .effect_type_id = *type_id,
      .time_left = *time_left,
      .repeat_interval_time_left = saved["repeat_interval_time_left"].number(),
      .metadata = saved["metadata"],
  };
}

void Effectra::load_from_file() {
  engine.shutdown_files.keep(effect_file, [this] { return file_text(); });
  const std::optional<std::string> text = engine.shutdown_files.read(effect_file);
  if (!text) return;
  log.action("[effectra] effectra opened.");
  if (text->empty()) return;

  // Text that cannot be read becomes an empty value, which then fails the check below like a
  // record without its keys.
  const Value saved = deserialize(split(*text, '\n').front()).value_or(Value{});
  const std::optional<int> last_id = saved["last_effect_id"].integer();
  // Nothing has been loaded at this point, so a file that is set aside leaves the lists and the id
  // count untouched.
  if (!saved["inactive_effects"].is_table() || !last_id) return engine.files.set_aside(effect_file);

  // Ids are made by counting up from here. A saved 2147483647 would overflow a 32-bit int at the
  // next effect; as 1000000000 it still leaves over a billion ids.
  last_effect_id = std::clamp(*last_id, 0, highest_saved_id);
  for (const auto& [name, list] : saved["inactive_effects"].fields()) {
    for (const Value& record : list.items()) {
      // A damaged record costs only itself, and the player's other effects are kept.
      if (auto effect = Effect::from_value(record)) {
        inactive_effects[name].push_back(std::move(*effect));
      } else {
        log.warning("[effectra] Dropping a damaged effect of player ", name);
      }
    }
  }
}

std::string Effectra::file_text() const {
  ByName<Value> lists;
  for (const auto& [name, waiting] : inactive_effects) {
    for (const Effect& effect : waiting) lists[name].push_back(effect.to_value());
  }
  for (const auto& [id, effect] : running_) {
    // The start times are not read back, so the elapsed time must come off now: 60 seconds begun
    // at 100 and saved at 130 are written as 30.
    lists[effect.playername].push_back(effect.as_of(engine.clock.wall_time()).to_value());
  }
  return serialize(Value::record({
      {"inactive_effects", Value::record({lists.begin(), lists.end()})},
      {"last_effect_id", last_effect_id},
  }));
}

void Effectra::save_to_file() const {
  const std::string path = engine.files.path(effect_file).string();
  if (engine.shutdown_files.write(effect_file)) {
    log.action("[effectra] Wrote effectra data into ", path, '.');
  } else {
    log.error("[effectra] Failed to write effectra data into ", path, '.');
  }
}

}  // namespace loam
