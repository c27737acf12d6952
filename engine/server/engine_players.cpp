// Who comes and who goes.
#include <algorithm>

#include "engine/server/crafting.h"
#include "engine/server/engine.h"
#include "engine/server/spawn_place.h"

namespace loam {
namespace {

constexpr std::size_t max_password_length = 4096;
constexpr std::size_t max_address_length = 64;

// A login without an address gets one worked out from its name, the same at each join, so a ban on
// it holds for that name. The low 24 bits of the mixed value become three numbers: bits ending in
// 0x0A1B2C give 10.10.27.44.
std::string address_of(const Login& login) {
  if (!login.address.empty()) return login.address;
  std::uint64_t bits = 0;
  for (const char letter : login.name) bits = mix_seed(bits, static_cast<unsigned char>(letter));
  return cat("10.", bits >> 16 & 0xff, '.', bits >> 8 & 0xff, '.', bits & 0xff);
}

// An empty address passes, and `address_of` fills it in later. The name rule is asked about one
// character at a time, so its limit of 20 does not apply here.
bool is_plain_address(std::string_view address) {
  const auto is_plain = [](char c) { return c == '.' || c == ':' || is_plain_name({&c, 1}); };
  return address.size() <= max_address_length && std::all_of(address.begin(), address.end(), is_plain);
}

}  // namespace

// `check_login` runs no game handler and stays outside the guard, while `admit` calls several.
// When the guarded run fails, `admitted` may never have been set, so the guard's own outcome is
// returned.
Outcome Engine::join(const Login& login) {
  if (Outcome checked = check_login(login); !checked) return checked;
  Outcome admitted;
  const Outcome ran = run_guarded([&] { admitted = admit(login); });
  return ran ? admitted : ran;
}

Outcome Engine::check_login(const Login& login) const {
  if (!is_plain_name(login.name))
    return Outcome::refused("a name is 1 to 20 letters, digits, \"_\" or \"-\"");
  if (!is_plain_address(login.address)) return Outcome::refused("that is no address");
  if (login.password.size() > max_password_length) return Outcome::refused("the password is too long");
  if (objects.player(login.name)) return Outcome::refused(cat(login.name, " has already joined"));
  if (is_singleplayer() && !objects.players().empty()) {
    return Outcome::refused("there is one player at a time without --multiplayer; leave first");
  }
  // Looks up the same address that `admit` stores in the session, derived ones included, since
  // that is the one `ban` records.
  if (const auto banned_as = bans.find(address_of(login))) {
    return Outcome::refused(cat("this address is banned, under the name ", *banned_as));
  }
  if (Outcome checked = accounts.check_password(login.name, login.password); !checked) return checked;
  // A file that was cut short can look whole, and would leave the name to whoever asks for it first.
  if (!accounts.find(login.name) && objects.has_player_data(login.name)) {
    return Outcome::refused(cat("auth.txt has lost the account of ", login.name,
                                "; restore the file, or add the line \"", login.name,
                                "::interact,shout:\" for one without a password"));
  }
  return Outcome::done();
}

// The game is asked before the login is noted in the account, so a join that it refuses leaves the
// account as it was.
Outcome Engine::admit(const Login& login) {
  const std::string address = address_of(login);
  if (const auto objection = game_->on_prejoin(login.name, address)) return Outcome::refused(*objection);
  if (Outcome noted = accounts.log_in(login.name, login.password, clock.wall_time()); !noted) return noted;

  // Asked before the player is added. The answer decides both whether a spawn point is looked for
  // and whether `on_new_player` runs.
  const bool is_new = !objects.has_player_data(login.name);
  const Vec3 spawn = is_new ? spawn_point() : Vec3{};
  Player player;
  try {
    player = objects.add_player(login.name, spawn);
  } catch (const Error& damage) {
    // Player data that cannot be used refuses this one join, and the error does not travel on to
    // the guard in `join`.
    log.error(damage.what());
    return Outcome::refused(damage.what());
  }

  if (is_singleplayer()) accounts.set_owner(login.name);
  // Session and HUD bars come before the game's handlers: `leave` does nothing without a session,
  // so a kick from `on_join` needs it, and `change_item` finds only players already shown the
  // bars.
  sessions.open(player, address);
  hud.show_to(player);
  log.action(login.name, " joins the game");
  prepare_land();
  if (is_new) game_->on_new_player(player);
  game_->on_join(player);
  update_craft_preview(*this, player);
  // The game may have sent the player elsewhere.
  prepare_land();
  return Outcome::done();
}

void Engine::leave(Player player) {
  // The session goes first, so that a handler which kicks the leaving player does not start this again.
  if (!sessions.find(player)) return;
  sessions.close(player);
  // Copied now, because the HUD and the log need the name after the player has been removed.
  const std::string name = player.name();
  game_->on_leave(player);
  objects.remove_player(player);
  hud.forget(name);
  log.action(name, " leaves the game");
}

Vec3 Engine::spawn_point() {
  if (const auto fixed = settings.pos("static_spawnpoint"); fixed && is_valid_pos(*fixed)) return *fixed;
  // Half a node below the centre is the node's floor, where the feet belong.
  return find_spawn_place(map, mapgen.find_spawn()).centre().raised(-0.5);
}

bool Engine::kick(std::string_view name, std::string_view reason) {
  const Player player = objects.player(name);
  if (!player) return false;
  // Sent first, since chat reaches connected players only.
  chat_send_player(name, reason.empty() ? "You were kicked." : cat("You were kicked: ", reason));
  leave(player);
  return true;
}

bool Engine::ban(std::string_view name) {
  const Session* session = sessions.find(objects.player(name));
  // Each step needs the one before: without a session there is no address to ban, and a ban that
  // is not added kicks nobody.
  return session && bans.add(session->address, name) && kick(name, "You are banned.");
}

Engine::Removal Engine::remove_player_data(std::string_view name) {
  if (objects.player(name)) return Removal::connected;
  if (!objects.has_player_data(name)) return Removal::no_such_player;
  // Accounts are not touched here, so the name keeps its password, though its next join counts as
  // a first one.
  objects.erase_player_data(name);
  return Removal::removed;
}

}  // namespace loam
