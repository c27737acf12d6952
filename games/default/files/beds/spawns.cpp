#include "games/default/files/beds/beds.h"

namespace loam {
namespace {

constexpr std::string_view spawn_file = "beds_spawns";

/// Takes a number and the blank after it off the front of the line.
std::optional<double> take_number(std::string_view& line) {
  const std::size_t end = std::min(line.find(' '), line.size());
  const std::optional<double> number = parse_number(line.substr(0, end));
  line.remove_prefix(std::min(end + 1, line.size()));
  return number;
}

}  // namespace

void Beds::read_spawns() {
  const std::string text = engine.files.read(spawn_file).value_or("");
  for (std::string_view line : split(text, '\n')) {
    if (line.empty()) continue;
    const auto x = take_number(line), y = take_number(line), z = take_number(line);
    if (!x || !y || !z) {
      // The lines from here on are kept for whoever wants to mend the file.
      engine.files.set_aside(spawn_file);
      return save_spawns();
    }
    spawn[std::string(line)] = {*x, *y, *z};
  }
}

void Beds::save_spawns() const {
  std::string text;
  for (const auto& [name, pos] : spawn) {
    text += cat(fixed_text(pos.x, 1), ' ', fixed_text(pos.y, 1), ' ', fixed_text(pos.z, 1), ' ', name, '\n');
  }
  if (const Outcome written = engine.files.write(spawn_file, text); !written)
    log.error("[beds] ", written.reason());
}

void Beds::set_spawns() {
  for (const auto& [name, sleeper] : sleepers) {
    const Vec3 pos = objects.player(name).pos();
    if (!engine.protection.is_protected(round_to_node(pos), name)) spawn[name] = pos;
  }
  save_spawns();
}

bool Beds::respawn(Player player) const {
  const Vec3* pos = find_in(spawn, player.name());
  if (pos) player.set_pos(*pos);
  return pos != nullptr;
}

}  // namespace loam
