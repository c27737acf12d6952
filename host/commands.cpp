/*
 * Looks up commands by name and composes the help texts. Both walk the tables named in `sections`
 * from first to last, so that order is the order of the help, and a name found in two tables would
 * give the earlier command. The lookup hands out a reference into a table, not a copy.
 */
#include "host/commands.h"

namespace loam {
namespace {

constexpr std::size_t usage_column_width = 26;
constexpr std::size_t longest_name_shown = 40;

struct Section {
  std::string_view title;
  // A function rather than the span itself, since the tables are defined in other source files.
  std::span<const Command> (*commands)();
};

constexpr Section sections[] = {{"As a player:", player_requests},
                                {"As the world's owner:", owner_commands},
                                {"To look:", look_commands}};

constexpr std::string_view terms[] = {
    "TARGET is X Y Z [FACE] with a FACE of +x -x +y -y +z -z, or #ID for an object, or nothing.",
    "SLOT is LIST:N (yours), X,Y,Z:LIST:N (a node's) or @NAME:LIST:N (a shared one); N counts from 1.",
    "BOX is X1 Y1 Z1 X2 Y2 Z2, corners included.",
};

std::string summary_line(const Command& command) {
  // The two spaces come before the padding, so a usage too long for the column still stays apart
  // from its summary: 13 characters are padded to 26, while 30 become 32.
  std::string usage = command.usage() + "  ";
  usage.resize(std::max(usage.size(), usage_column_width), ' ');
  return cat(usage, command.summary);
}

}  // namespace

const Command& find_command(std::string_view name) {
  for (const Section& section : sections) {
    for (const Command& command : section.commands()) {
      if (command.name == name) return command;
    }
  }
  // The name is whatever was typed, so only its start is quoted back.
  throw CommandError(
      cat("unknown command ", quote_text(truncate_utf8(name, longest_name_shown)), "; `help` lists them"));
}

std::vector<std::string> help_lines() {
  std::vector<std::string> lines;
  for (const Section& section : sections) {
    lines.emplace_back(section.title);
    for (const Command& command : section.commands()) lines.push_back("  " + summary_line(command));
  }
  lines.insert(lines.end(), std::begin(terms), std::end(terms));
  lines.emplace_back(
      "A coordinate ~ or ~N is relative to you. Double quotes group words. /help lists the chat commands.");
  return lines;
}

std::vector<std::string> help_lines(const Command& command) {
  std::vector<std::string> lines{summary_line(command)};
  for (const std::string_view term : terms) {
    // A term's first word is its key: `BOX` brings up the line on boxes for a command whose
    // parameters are `NAME BOX`.
    if (contains(command.parameters, split_words(term).front())) lines.emplace_back(term);
  }
  return lines;
}

}  // namespace loam
