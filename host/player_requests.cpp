// The commands that act as the current player.
#include <algorithm>

#include "host/commands.h"

namespace loam {
namespace {

// For instance, 90 degrees become about 1.5708 radians.
constexpr double radians_per_degree = pi / 180;

// Ties each word of `keys` to the member of `Controls` that it sets. The error text in `hold_keys`
// repeats these names by hand and has to change with them.
constexpr std::pair<std::string_view, bool Controls::*> key_names[] = {
    {"up", &Controls::up},       {"down", &Controls::down}, {"left", &Controls::left},
    {"right", &Controls::right}, {"jump", &Controls::jump}, {"sneak", &Controls::sneak}};

/// Makes a request of the server, once it is clear that no word is left over.
template <typename Request, typename... Values>
Json deliver(Console& console, const Arguments& arguments, Request request, const Values&... values) {
  // The values were read from the arguments before this call began, so whatever is left now is a
  // word too many, and it is refused before the request reaches the server.
  arguments.finish();
  require(std::invoke(request, console.client(), values...));
  return {};
}

// Makes a command function out of a request that takes no values. The request is a template
// argument, so each instance is a plain function that fits in the table.
template <Outcome (Client::*request)()>
Json plain(Console& console, Arguments& arguments) {
  return deliver(console, arguments, request);
}

// The same for requests aimed at something; the target is resolved against the engine's objects
// when the command runs.
template <Outcome (Client::*request)(const PointedThing&)>
Json pointed(Console& console, Arguments& arguments) {
  return deliver(console, arguments, request, arguments.target(console.engine.objects));
}

// The options may come in either order, and a repeated one replaces the earlier: password=a
// password=b logs in with b.
Json join_game(Console& console, Arguments& arguments) {
  Login login{.name = arguments.word()};
  while (arguments.has_more()) {
    const auto [key, value] = arguments.assignment();
    // An unknown key has to stop here, since the line below takes every key but password for the
    // address.
    if (key != "password" && key != "address") arguments.misused();
    (key == "password" ? login.password : login.address) = value;
  }
  require(console.join(login));
  return {};
}

Json act_as(Console& console, Arguments& arguments) {
  const std::string name = arguments.word();
  arguments.finish();
  // Finds nobody for a name that is not in the game, and then the current player stays as it was.
  const Player player = console.engine.objects.player(name);
  if (!player) throw CommandError(cat(name, " has not joined"));
  console.switch_to(player);
  return {};
}

Json say(Console& console, Arguments& arguments) {
  // Checked first because `rest` takes whatever remains, after which `finish` has nothing left to
  // object to.
  if (!arguments.has_more()) arguments.misused();
  return deliver(console, arguments, &Client::say, arguments.rest());
}

Json look(Console& console, Arguments& arguments) {
  // Separate declarators are evaluated from left to right, which fixes yaw as the first word. As
  // arguments of one call, the two could be read in either order.
  const double yaw = arguments.number(), pitch = arguments.number();
  return deliver(console, arguments, &Client::look, yaw * radians_per_degree, pitch * radians_per_degree);
}

// Begins from fresh `Controls` and sends the whole set, so a key that was held before and is not
// named now is let go. Without words, `keys` sends those fresh controls as they are.
Json hold_keys(Console& console, Arguments& arguments) {
  Controls keys;
  while (arguments.has_more()) {
    const std::string name = arguments.word();
    const auto* key = std::find_if(std::begin(key_names), std::end(key_names),
                                   [&](const auto& candidate) { return candidate.first == name; });
    if (key == std::end(key_names)) throw CommandError("the keys are: up down left right jump sneak");
    // The arrow binds tighter than the member access, so this sets the member that the found pair
    // points to.
    keys.*key->second = true;
  }
  return deliver(console, arguments, &Client::hold_keys, keys);
}

// People count slots from 1 and the engine from 0: `wield 1` selects index 0. The upper limit is
// the size of the player's own hotbar.
Json wield(Console& console, Arguments& arguments) {
  const int slots = console.client().player().hotbar().slots;
  return deliver(console, arguments, &Client::wield, arguments.integer(1, slots) - 1);
}

// Starts the dig, lets steps pass until no time is left, then finishes it. If the start is
// refused, its error leaves here before a step is taken.
Json dig(Console& console, Arguments& arguments) {
  // Fetched once, before the steps, so that the wait and the finish ask the same client.
  Client client = console.client();
  deliver(console, arguments, &Client::start_dig, arguments.node_pos());
  console.step_while([&] { return client.dig_time_left() > 0; });
  require(client.finish_dig());
  return {};
}

Json move_items(Console& console, Arguments& arguments) {
  // In one declaration for the sake of order: the first word is the source, the second the
  // destination.
  const SlotAddress from = arguments.slot(), to = arguments.slot();
  // Stays empty when no count is given, which leaves the amount to `Client::move`.
  std::optional<int> count;
  if (arguments.has_more()) count = arguments.integer(1, ItemStack::max_count);
  return deliver(console, arguments, &Client::move, from, to, count);
}

Json send_fields(Console& console, Arguments& arguments) {
  Fields fields;
  // The first field is asked for without a look at what is left, so a bare `fields` does not pass
  // as an empty answer.
  do {
    const auto [name, text] = arguments.assignment();
    fields.set(name, text);
  } while (arguments.has_more());
  return deliver(console, arguments, &Client::send_fields, fields);
}

constexpr Command player_table[] = {
    {"join", "NAME [password=TEXT] [address=TEXT]", "join, and become the current player", join_game},
    {"as", "NAME", "switch to another player who has joined", act_as},
    {"leave", "", "leave the game", plain<&Client::leave>},
    {"respawn", "", "come back after death", plain<&Client::respawn>},
    {"say", "TEXT", "chat; a line that begins with / is a chat command", say},
    {"look", "YAW PITCH", "in degrees: yaw 0 is +z, 90 is -x; pitch is positive downward", look},
    {"keys", "[KEY]...", "hold exactly these: up (forward) down left right jump sneak", hold_keys},
    {"wield", "N", "select a hotbar slot", wield},
    {"click", "[TARGET]", "left click: use the wielded item, or punch", pointed<&Client::click>},
    {"dig", "X Y Z", "hold the left button until the node is dug", dig},
    {"rightclick", "[TARGET]", "place, open or use", pointed<&Client::rightclick>},
    {"drop", "", "drop the wielded stack", plain<&Client::drop>},
    {"move", "SLOT SLOT [COUNT]", "move items; without :N to wherever they fit; from craftpreview:1 to craft",
     move_items},
    {"inventory", "", "open the inventory form", plain<&Client::open_inventory>},
    {"fields", "KEY=VALUE...", "answer the open form; a button is pressed by giving it any value",
     send_fields},
    {"close", "", "close the open form", plain<&Client::close_form>},
};

}  // namespace

std::span<const Command> player_requests() { return player_table; }

}  // namespace loam
