#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/box.h"
#include "engine/objects/objects.h"
#include "engine/server/client.h"

namespace loam {

/// Ends a command, with a message that says what to do about it.
class CommandError : public Error {
 public:
  using Error::Error;
};

/// Throws the reason of a refusal.
void require(const Outcome& outcome);

/// The rest of a command's line, taken word by word. Whatever is missing or malformed throws `CommandError`.
/// A command takes all that it needs and calls `finish` before it changes anything.
class Arguments {
 public:
  /// Relative coordinates are those of `player`.
  Arguments(std::string_view text, std::string usage, Player player)
      : rest_(text), usage_(std::move(usage)), player_(player) {}

  bool has_more() const { return !trim(rest_).empty(); }
  void finish() const;
  [[noreturn]] void misused() const;

  /// All that is left, as it stands.
  std::string_view rest() { return std::exchange(rest_, {}); }
  std::string word();
  /// KEY=VALUE
  std::pair<std::string, std::string> assignment();
  double number();
  int integer(int low, int high);
  NodePos node_pos();
  Box box();
  /// Points at nothing when no word is left.
  PointedThing target(const Objects& objects);
  SlotAddress slot();

 private:
  int coordinate(std::string_view text, double Vec3::*axis) const;
  NodePos position(std::string_view x, std::string_view y, std::string_view z) const;
  NodePos face();

  std::string_view rest_;
  std::string usage_;
  Player player_;
};

}  // namespace loam
