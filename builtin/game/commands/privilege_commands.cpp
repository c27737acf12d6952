/*
 * Shows, grants and revokes the privileges kept in player accounts. Both ways of granting meet in
 * grant_to, and revoking follows the same course: check the caller, find the account, check the
 * privileges asked for, then change a copy of the held set and store it. Nothing is stored, logged
 * or told to the other player until those checks have passed. The table names no privilege for
 * these commands, so the handlers do the checking themselves.
 */
#include <algorithm>

#include "builtin/game/commands/command_table.h"
#include "builtin/game/commands/parameters.h"

namespace loam {
namespace {

constexpr const char* default_basic_privs = "interact,shout";

Reply insufficient() { return refuse("Your privileges are insufficient."); }

bool manages_privileges(const CommandCall& call) { return call.holds("privs") || call.holds("basic_privs"); }

bool may_hand_out(const CommandCall& call, const Privileges& wanted) {
  // A holder of "privs" may hand out anything, others only what lies within the basic set. With
  // the default, "shout" passes but "shout,fly" does not. std::includes needs both ranges sorted,
  // so Privileges has to iterate in order.
  const Privileges basic =
      parse_privileges(call.engine.settings.get("basic_privs").value_or(default_basic_privs));
  return call.holds("privs") || std::includes(basic.begin(), basic.end(), wanted.begin(), wanted.end());
}

Reply list_privileges(const CommandCall& call, std::string_view name) {
  return succeed("Privileges of ", name, ": ", join(call.engine.accounts.privileges(name), " "));
}

Reply privs(const CommandCall& call) {
  return list_privileges(call, trim(call.param).empty() ? call.caller : trim(call.param));
}

Reply grant_to(const CommandCall& call, std::string_view name, std::string_view list) {
  Accounts& accounts = call.engine.accounts;
  if (!manages_privileges(call)) return insufficient();
  const Account* account = accounts.find(name);
  if (!account) return refuse("Player ", name, " does not exist.");

  const Privileges registered = accounts.registered_privileges();
  // "all" becomes the full registered set before the check below, so a caller without "privs" gets
  // it only if the basic set covers every registered privilege.
  const Privileges granted = list == "all" ? registered : parse_privileges(list);
  if (!may_hand_out(call, granted)) return insufficient();
  // Gathers every unknown name so that one reply shows them together. A single one refuses the
  // whole grant, known privileges included.
  std::string unknown;
  for (const std::string& privilege : granted) {
    if (!registered.contains(privilege)) unknown += cat("Unknown privilege: ", privilege, '\n');
  }
  if (!unknown.empty()) return refuse(unknown);

  Privileges held = account->privileges;
  held.insert(granted.begin(), granted.end());
  if (!accounts.set_privileges(name, std::move(held))) return refuse_unwritten_accounts();
  call.engine.log.action(call.caller, " granted (", join(granted, ", "), ") privileges to ", name);
  call.tell_other(name, cat(call.caller, " granted you privileges: ", join(granted, " ")));
  // Reads the account again, so the reply lists everything now held and not just what was added.
  return list_privileges(call, name);
}

Reply grant(const CommandCall& call) {
  const auto words = split_word_and_text(call.param);
  return words ? grant_to(call, words->word, words->rest) : refuse("Invalid parameters (see /help grant)");
}

Reply grantme(const CommandCall& call) {
  return call.param.empty() ? refuse("Invalid parameters (see /help grantme)")
                            : grant_to(call, call.caller, call.param);
}

Reply revoke(const CommandCall& call) {
  Accounts& accounts = call.engine.accounts;
  if (!manages_privileges(call)) return insufficient();
  const auto words = split_word_and_text(call.param);
  if (!words) return refuse("Invalid parameters (see /help revoke)");
  const auto [name, list] = *words;
  const Account* account = accounts.find(name);
  if (!account) return refuse("Player ", name, " does not exist.");
  const Privileges revoked = parse_privileges(list);
  // Here "all" is still a plain word in the set, so without "privs" it is refused unless the basic
  // set has an entry of that name.
  if (!may_hand_out(call, revoked)) return insufficient();

  // Starting from an empty set takes everything away. Otherwise the named ones are erased from a
  // copy, and erasing one that is not held changes nothing.
  Privileges held = list == "all" ? Privileges() : account->privileges;
  for (const std::string& privilege : revoked) held.erase(privilege);
  if (!accounts.set_privileges(name, std::move(held))) return refuse_unwritten_accounts();
  call.engine.log.action(call.caller, " revoked (", join(revoked, ", "), ") privileges from ", name);
  call.tell_other(name, cat(call.caller, " revoked privileges from you: ", join(revoked, " ")));
  return list_privileges(call, name);
}

}  // namespace

CommandTable privilege_commands() {
  return {
      {"privs", "[<name>]", "Print privileges of player", "", privs},
      {"grant", "<name> (<privilege> | all)", "Give privilege to player", "", grant},
      {"grantme", "<privilege>|all", "Grant privileges to yourself", "", grantme},
      {"revoke", "<name> (<privilege> | all)", "Remove privilege from player", "", revoke},
  };
}

}  // namespace loam
