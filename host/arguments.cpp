/*
 * Takes a command's line apart and turns its words into numbers, positions, boxes, targets and
 * slots. The typed readers build on word, which strips quotes and moves the shared rest of the
 * line forward, so they must be called in the order in which the command is written. Input that
 * does not fit leaves as a CommandError.
 */
#include "host/arguments.h"

namespace loam {
namespace {

// A cube of 160 nodes a side has exactly this volume and is still allowed.
constexpr std::int64_t max_box_volume = 4'096'000;

// The text must not be empty, for substr(1) would then throw.
char take_character(std::string_view& rest) { return std::exchange(rest, rest.substr(1)).front(); }

/// Up to the closing quote. A backslash that begins no escape stands for itself.
std::string take_until_quote(std::string_view& rest) {
  std::string text;
  while (!rest.empty()) {
    char c = take_character(rest);
    if (c == '"') return text;
    // The next character is looked at before it is taken. At the end of the text the search finds
    // nothing, so a final backslash is kept and the missing quote is reported below.
    if (c == '\\' && rest.find_first_of("\"\\n") == 0) {
      c = take_character(rest);
      if (c == 'n') c = '\n';
    }
    text += c;
  }
  throw CommandError("a quote is not closed");
}

double to_number(std::string_view text) {
  if (const auto number = parse_number(text)) return *number;
  throw CommandError(cat(quote_text(text), " is not a finite number"));
}

}  // namespace

void require(const Outcome& outcome) {
  if (!outcome) throw CommandError(outcome.reason());
}

void Arguments::finish() const {
  if (has_more()) misused();
}

// No word is repeated here, for it may be a password.
void Arguments::misused() const { throw CommandError(cat("write it as: ", usage_)); }

// Quotes may open in the middle of a word: a="b c"d gives a=b cd. A pair of quotes with nothing
// between them is an empty word, which differs from a missing one.
std::string Arguments::word() {
  if (!has_more()) misused();
  rest_ = trim(rest_);
  std::string text;
  while (!rest_.empty() && rest_.front() != ' ' && rest_.front() != '\t') {
    if (const char c = take_character(rest_); c == '"') {
      text += take_until_quote(rest_);
    } else {
      text += c;
    }
  }
  return text;
}

std::pair<std::string, std::string> Arguments::assignment() {
  const std::string text = word();
  const std::size_t equals = text.find('=');
  // The first equals sign divides, so k=a=b has the value a=b. An empty value is accepted, an
  // empty key is not.
  if (equals == 0 || equals == std::string::npos) misused();
  return {text.substr(0, equals), text.substr(equals + 1)};
}

double Arguments::number() { return to_number(word()); }

int Arguments::integer(int low, int high) {
  const std::string text = word();
  if (const auto number = parse_int(text); number && *number >= low && *number <= high) return *number;
  throw CommandError(cat(quote_text(text), " is not a whole number from ", low, " to ", high));
}

// With the player at 10.4, ~ gives 10 and ~-3 gives 7.4, rounded to 7. Fractions are accepted in
// this relative form, while a plain 10.4 is refused.
int Arguments::coordinate(std::string_view text, double Vec3::*axis) const {
  double value = 0;
  if (text.starts_with('~')) {
    if (!player_) throw CommandError("~ is relative to the current player; join first");
    value = player_.pos().*axis + (text == "~" ? 0 : to_number(text.substr(1)));
  } else {
    value = to_number(text);
    if (value != std::floor(value))
      throw CommandError(cat("a node's coordinate is a whole number, not ", text));
  }
  const int rounded = round_half_up(value);
  if (std::abs(rounded) > map_limit) {
    throw CommandError(cat(text, " is off the map, which reaches from ", -map_limit, " to ", map_limit));
  }
  return rounded;
}

NodePos Arguments::position(std::string_view x, std::string_view y, std::string_view z) const {
  return {coordinate(x, &Vec3::x), coordinate(y, &Vec3::y), coordinate(z, &Vec3::z)};
}

NodePos Arguments::node_pos() {
  // Separate declarations fix the order x, y, z; C++ does not fix the order in which the arguments
  // of one call are evaluated.
  const std::string x = word(), y = word(), z = word();
  return position(x, y, z);
}

Box Arguments::box() {
  // Read in a statement of its own, so that the first corner is taken before the second.
  const NodePos corner = node_pos();
  const Box box = Box::between(corner, node_pos());
  if (box.volume() > max_box_volume) {
    throw CommandError(cat("the box has ", box.volume(), " nodes; at most ", max_box_volume, " are allowed"));
  }
  return box;
}

NodePos Arguments::face() {
  // In the order of `six_directions`.
  constexpr std::string_view names[] = {"+x", "-x", "+y", "-y", "+z", "-z"};
  // The face may be left out, and then the upper side is meant.
  const std::string name = has_more() ? word() : "+y";
  for (std::size_t i = 0; i < six_directions.size(); ++i) {
    if (name == names[i]) return six_directions[i];
  }
  throw CommandError(cat("a face is one of ", join(names, " ")));
}

PointedThing Arguments::target(const Objects& objects) {
  if (!has_more()) return {};
  // Looks ahead without taking the word, because node_pos has to read it again as its first
  // coordinate.
  if (!trim(rest_).starts_with('#')) {
    const NodePos pos = node_pos();
    // The second position is the node next to the chosen face, so 1 2 3 without a face points at
    // (1, 2, 3) from (1, 3, 3).
    return PointedThing::at_node(pos, pos + face());
  }
  const std::string name = word();
  const ObjectRef object = objects.by_id(parse_int(name.substr(1)).value_or(0));
  if (!object) throw CommandError(cat("there is no object ", name, "; `objects` lists them"));
  return PointedThing::at_object(object);
}

SlotAddress Arguments::slot() {
  const std::string text = word();
  // Read from the end, for a shared inventory's name may hold colons.
  std::vector<std::string_view> pieces = split(text, ':');
  SlotAddress address;
  // In @a:b:main:3 the 3 becomes slot index 2, the list is main and the owner is a:b. A number
  // standing alone is taken as the name of a list.
  if (const auto number = parse_int(pieces.back()); number && pieces.size() > 1) {
    if (*number < 1) throw CommandError("slots count from 1");
    address.slot = *number - 1;
    pieces.pop_back();
  }
  address.list = pieces.back();
  pieces.pop_back();
  // Without an owner in the text, the address keeps its default one.
  if (pieces.empty()) return address;

  const std::string owner = join(pieces, ":");
  if (owner.starts_with('@')) {
    address.owner = SlotAddress::Shared{owner.substr(1)};
  } else if (const auto coordinates = split(owner, ','); coordinates.size() == 3) {
    // The parts go through the same reader as other positions, so ~,~,~:main works here too.
    address.owner = position(coordinates[0], coordinates[1], coordinates[2]);
  } else {
    throw CommandError("a slot is LIST:N, X,Y,Z:LIST:N or @NAME:LIST:N");
  }
  return address;
}

}  // namespace loam
