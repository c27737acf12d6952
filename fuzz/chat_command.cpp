// Each line is a command without its slash, which the guest tries first and then the operator.
#include "fuzz/console_session.h"

namespace loam {
namespace {

bool act_as(ConsoleSession& session, std::string_view name) {
  return session.execute(cat(session.engine().objects.player(name) ? "as " : "join ", name));
}

bool is_guest(const Accounts& accounts) {
  return accounts.privileges("bob") == Privileges{"interact", "shout"};
}

/// Undoes what earlier inputs did to keep the guest out, or to make him more than a guest.
void reinstate_guest(ConsoleSession& session) {
  const Engine& engine = session.engine();
  if ((engine.objects.player("bob") && is_guest(engine.accounts)) || !act_as(session, "ann")) return;
  for (const char* line :
       {"/unban bob", "/clearpassword bob", "/revoke bob all", "/grant bob interact,shout"})
    session.execute(line);
}

/// What only a privileged player may change.
auto guarded_state(const Engine& engine) {
  const Account* operator_account = engine.accounts.find("ann");
  return std::tuple(engine.accounts.privileges("bob"), operator_account->privileges,
                    operator_account->password_hash, engine.objects.player_count(),
                    engine.settings.get("name"), engine.should_stop());
}

void try_as_guest(ConsoleSession& session, std::string_view line) {
  const Engine& engine = session.engine();
  if (!act_as(session, "bob")) return;
  const bool was_guest = is_guest(engine.accounts);
  const auto before = guarded_state(engine);
  session.execute(line);
  must(!was_guest || guarded_state(engine) == before, "a guest has no power over the server", line);
}

}  // namespace

void fuzz(std::string_view input) {
  ConsoleSession& session = ConsoleSession::current();
  reinstate_guest(session);
  for (const std::string_view command : split(input, '\n')) {
    const std::string line = cat('/', command);
    try_as_guest(session, line);
    if (act_as(session, "ann")) session.execute(line);
  }
}

}  // namespace loam
