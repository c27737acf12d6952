/*
 * Keeps the banned addresses in a map and in a text file with one ban a line. add and lift edit a
 * copy and pass it to store, which puts it in place of bans_ only after the file is written, so
 * memory and file agree when writing fails.
 */
#include "engine/server/bans.h"

#include <vector>

namespace loam {
namespace {

/// One ban a line: "address|name".
constexpr std::string_view ban_file = "ipban.txt";

}  // namespace

Bans::Bans(const WorldFiles& files, const Log& log) : files_(files), log_(log) {
  const std::string text = files_.read(ban_file).value_or("");
  bool damaged = false;
  for (const std::string_view line : split(text, '\n')) {
    if (const auto pieces = split(trim(line), '|'); pieces.size() == 2) {
      // For an address listed twice, emplace keeps the first name.
      bans_.emplace(pieces[0], pieces[1]);
    } else if (!trim(line).empty()) {
      damaged = true;
    }
  }
  if (damaged) {
    // The damaged file must be moved away before store writes the readable bans under the same
    // name.
    files_.set_aside(ban_file);
    store(bans_);
  }
}

bool Bans::add(std::string_view address, std::string_view name) {
  NamesByAddress bans = bans_;
  // An address already banned gets the new name.
  bans[std::string(address)] = name;
  return store(std::move(bans));
}

bool Bans::lift(std::string_view name_or_address) {
  NamesByAddress bans = bans_;
  const auto matches = [&](const auto& ban) {
    return ban.first == name_or_address || ban.second == name_or_address;
  };
  // A name may lift several addresses at once. Without a match nothing is written.
  return std::erase_if(bans, matches) > 0 && store(std::move(bans));
}

std::optional<std::string> Bans::find(std::string_view address) const {
  const auto found = bans_.find(address);
  return found == bans_.end() ? std::nullopt : std::optional(found->second);
}

std::string Bans::describe(std::string_view name_or_address) const {
  std::vector<std::string> matches;
  for (const auto& [address, name] : bans_) {
    if (name_or_address.empty() || name_or_address == address || name_or_address == name) {
      matches.push_back(cat(address, '|', name));
    }
  }
  return join(matches, ", ");
}

bool Bans::store(NamesByAddress bans) {
  std::string text;
  for (const auto& [address, name] : bans) text += cat(address, '|', name, '\n');
  if (const Outcome written = files_.write(ban_file, text); !written) {
    log_.error(written.reason());
    return false;
  }
  bans_ = std::move(bans);
  return true;
}

}  // namespace loam
