#pragma once

#include <span>
#include <string>
#include <string_view>

#include "host/arguments.h"
#include "host/console.h"

namespace loam {

struct Command {
  std::string usage() const { return std::string(trim(cat(name, ' ', parameters))); }

  std::string_view name, parameters, summary;
  /// Gives the result, or throws `CommandError`.
  Json (*run)(Console& console, Arguments& arguments);
  /// See `Answer`.
  std::string (*describe)(const Json& result) = nullptr;
};

std::span<const Command> player_requests();
std::span<const Command> owner_commands();
std::span<const Command> look_commands();

/// Throws `CommandError` when there is none of that name.
const Command& find_command(std::string_view name);

/// What `help` shows of every command, or of one.
std::vector<std::string> help_lines();
std::vector<std::string> help_lines(const Command& command);

}  // namespace loam
