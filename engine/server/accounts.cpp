/*
 * Keeps accounts in memory and mirrors them in a text file that is rewritten whole at each change.
 * Setters and log_in go through change, which edits the entry, calls save, and puts the old state
 * back if that fails. reload fills the map from the file and sets file_damaged_ when something
 * cannot be read; while that is set, save refuses and so no change lasts. Privileges come from the
 * account itself or, for the owner, from the registered ones.
 */
#include "engine/server/accounts.h"

#include <algorithm>
#include <charconv>

#include "engine/server/passwords.h"

namespace loam {
namespace {

/// One account a line: "name:password hash:privileges:last login".
constexpr std::string_view auth_file = "auth.txt";
constexpr std::size_t max_name_length = 20;
constexpr std::string_view starting_privileges = "interact,shout";

struct Privilege {
  std::string_view name, description;
};

constexpr Privilege server_privileges[] = {
    {"interact", "Can dig, place and use things"},
    {"shout", "Can speak in chat"},
    {"basic_privs", "Can grant and revoke the basic privileges"},
    {"privs", "Can grant and revoke every privilege"},
    {"teleport", "Can teleport"},
    {"bring", "Can teleport other players"},
    {"settime", "Can set the time of day"},
    {"server", "Can run the server"},
    {"protection_bypass", "Can build on protected land"},
    {"ban", "Can ban and unban players"},
    {"kick", "Can kick players"},
    {"give", "Can conjure up items and entities"},
    {"password", "Can set and clear passwords"},
    {"rollback", "Can look into and undo what players did"},
    {"creative", "Counts as being in creative mode"},
};

std::optional<std::pair<std::string, Account>> parse_account(std::string_view line) {
  // Exactly four pieces are needed, so no field may itself contain a colon.
  const auto pieces = split(line, ':');
  if (pieces.size() != 4 || !is_plain_name(pieces[0])) return std::nullopt;

  Account account{std::string(pieces[1]), parse_privileges(pieces[2])};
  // An empty time is valid and means that no login was noted. Otherwise the whole piece must be a
  // number: "12x" stops before the end and spoils the line.
  if (const std::string_view time = pieces[3]; !time.empty()) {
    const char* const end = time.data() + time.size();
    const auto result = std::from_chars(time.data(), end, account.last_login.emplace());
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  }
  return std::pair(std::string(pieces[0]), std::move(account));
}

// The counterpart of parse_account; a change to one needs the same change in the other.
std::string account_line(std::string_view name, const Account& account) {
  return cat(name, ':', account.password_hash, ':', join(account.privileges, ","), ':',
             account.last_login ? cat(*account.last_login) : "", '\n');
}

}  // namespace

Privileges parse_privileges(std::string_view text) {
  Privileges privileges;
  // "interact, shout," gives two names: the empty piece after the last comma is dropped, and the
  // set swallows duplicates.
  for (const std::string_view piece : split(text, ',')) {
    if (!trim(piece).empty()) privileges.emplace(trim(piece));
  }
  return privileges;
}

// Also shields the file format, since a plain name can hold neither the colon that parts fields
// nor a line break.
bool is_plain_name(std::string_view name) {
  const auto is_plain = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  };
  return !name.empty() && name.size() <= max_name_length && std::all_of(name.begin(), name.end(), is_plain);
}

Accounts::Accounts(const WorldFiles& files, const Log& log) : files_(files), log_(log) {
  for (const auto& [name, description] : server_privileges) register_privilege(name, description);
  reload();
}

void Accounts::register_privilege(std::string_view name, std::string_view description) {
  privilege_descriptions_[std::string(name)] = description;
}

Privileges Accounts::registered_privileges() const {
  Privileges names;
  for (const auto& [name, description] : privilege_descriptions_) names.insert(name);
  return names;
}

// The pointer leads into the map, so it should not be kept across a reload, which may replace the
// accounts.
const Account* Accounts::find(std::string_view name) const {
  const auto found = accounts_.find(name);
  return found == accounts_.end() ? nullptr : &found->second;
}

Privileges Accounts::privileges(std::string_view name) const {
  const Account* account = find(name);
  Privileges held = account ? account->privileges : Privileges();
  for (const auto& [privilege, description] : privilege_descriptions_) {
    if (owner_holds(name, privilege)) held.insert(privilege);
  }
  return held;
}

bool Accounts::has_privilege(std::string_view name, std::string_view privilege) const {
  const Account* account = find(name);
  return (account && account->privileges.contains(privilege)) || owner_holds(name, privilege);
}

// An empty name is ruled out first, because owner_ is empty until set_owner is called and would
// match it. A privilege that nobody registered has to be granted even to the owner.
bool Accounts::owner_holds(std::string_view name, std::string_view privilege) const {
  return !name.empty() && name == owner_ && privilege != "creative" && privilege != "protection_bypass" &&
         privilege_descriptions_.contains(privilege);
}

bool Accounts::set_privileges(std::string_view name, Privileges privileges) {
  return change(name, [&](Account& account) { account.privileges = std::move(privileges); });
}

bool Accounts::set_password(std::string_view name, std::string_view password) {
  return change(name, [&](Account& account) { account.password_hash = hash_password(password); });
}

Outcome Accounts::check_password(std::string_view name, std::string_view password) const {
  const Account* account = find(name);
  // A name without an account passes with any password, as log_in will open the account with it.
  if (!account) {
    // The line that could not be read may be this very name's.
    if (file_damaged_)
      return Outcome::refused(cat(auth_file, " is damaged; mend it before ", name, " can join"));
    return Outcome::done();
  }
  if (password_matches(account->password_hash, password)) return Outcome::done();
  return Outcome::refused(account->password_hash.empty() ? cat(name, " has no password; join without one")
                                                         : cat("wrong password for ", name));
}

// Does not compare the password; check_password is there for that and belongs before it.
Outcome Accounts::log_in(std::string_view name, std::string_view password, std::int64_t time) {
  // Has to be asked before change, which creates the missing entry.
  const bool is_new = !find(name);
  const bool written = change(name, [&](Account& account) {
    if (is_new) account.password_hash = hash_password(password);
    account.last_login = time;
  });
  // A known player gets in even if the time could not be written. A new one is refused, because
  // change has taken the account back out.
  return written || !is_new ? Outcome::done() : Outcome::refused(cat(auth_file, " cannot be written"));
}

bool Accounts::change(std::string_view name, const std::function<void(Account&)>& edit) {
  if (!is_plain_name(name)) return false;
  // Leaves an existing account as it is; a new one begins with the starting privileges, which edit
  // may replace.
  const auto [entry, is_new] =
      accounts_.try_emplace(std::string(name), Account{.privileges = parse_privileges(starting_privileges)});
  // The full copy is what allows the edit to be undone when saving fails.
  const Account before = entry->second;
  edit(entry->second);
  if (save()) return true;

  if (is_new) {
    accounts_.erase(entry);
  } else {
    entry->second = before;
  }
  return false;
}

bool Accounts::reload() {
  std::optional<std::string> text;
  try {
    text = files_.read(auth_file);
  } catch (const Error& error) {
    log_.error(error.what());
    // The accounts in memory stay, but the flag stops save from writing over a file that could not
    // be read.
    file_damaged_ = true;
    return false;
  }
  if (!text) {
    file_damaged_ = false;
    // A missing file counts as success only when there are no accounts in memory either; those in
    // memory are kept.
    return accounts_.empty();
  }

  decltype(accounts_) read;
  file_damaged_ = false;
  int line_number = 0;
  for (const std::string_view line : split(*text, '\n')) {
    // Blank lines are counted too, so that the number in the log matches the file.
    ++line_number;
    if (trim(line).empty()) continue;
    // A second line for the same name fails to insert and counts as damage, just like one that
    // cannot be parsed.
    if (auto account = parse_account(trim(line)); account && read.insert(std::move(*account)).second)
      continue;
    log_.error(auth_file, " is damaged in line ", line_number,
               "; no account can be opened or changed until it is mended");
    file_damaged_ = true;
  }
  // With one bad line among three, an empty map takes the two good accounts, while a map already
  // filled stays as it was.
  if (!file_damaged_ || accounts_.empty()) accounts_ = std::move(read);
  return !file_damaged_;
}

bool Accounts::save() {
  // Writing now would drop the lines that could not be read.
  if (file_damaged_) return false;
  std::string text;
  for (const auto& [name, account] : accounts_) text += account_line(name, account);
  const Outcome written = files_.write(auth_file, text, Readers::owner_only);
  if (!written) log_.error(written.reason());
  return static_cast<bool>(written);
}

}  // namespace loam
