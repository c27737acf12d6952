/*
 * Tries logins against a running server and checks the refusals, together with what auth.txt holds
 * before and after. Most tests follow one pattern: join to create accounts, change or remove the
 * file, let the server read it by a restart or a reload, then join again. The file is the state
 * they share with the server, so a changed file counts only after such a reading.
 */
#include "tests/engine/server/playground.h"

namespace loam {
namespace {

std::string try_join(World& world, const Login& login) {
  const Outcome joined = world.engine().join(login);
  // Leaving at once keeps a successful try from making the next one fail because the player is
  // already there. The result is the reason for the refusal, or empty if the login was accepted.
  if (joined) Client(world.engine(), world.engine().objects.player(login.name)).leave();
  return refusal(joined);
}

TEST(Accounts, TheFirstPasswordIsHashedKeptAndChecked) {
  namespace fs = std::filesystem;
  World world(playground());
  EXPECT_EQ(try_join(world, {"ann", "open sesame"}), "");
  EXPECT_EQ(try_join(world, {"bob"}), "");
  world.restart();

  // After the restart the server has only the file to go by, so these answers come from what was
  // stored.
  EXPECT_THAT(try_join(world, {"ann"}), HasSubstr("wrong password"));
  EXPECT_THAT(try_join(world, {"ann", "open"}), HasSubstr("wrong password"));
  EXPECT_EQ(try_join(world, {"ann", "open sesame"}), "");
  EXPECT_THAT(try_join(world, {"bob", "mine now"}), HasSubstr("has no password"));
  EXPECT_THAT(*read_file(world.directory() / "auth.txt"), Not(HasSubstr("sesame")));
  EXPECT_EQ(fs::status(world.directory() / "auth.txt").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Accounts, ADamagedFileAdmitsOnlyItsWholeAccountsAndIsLeftAlone) {
  World world(playground());
  const auto file = world.directory() / "auth.txt";
  const std::string damaged = "ann:$argon2id$v=1\nbob::interact:5\n";
  world.restart([&] { write_file(file, damaged); });

  EXPECT_THAT(try_join(world, {"ann"}), HasSubstr("damaged"));
  EXPECT_EQ(try_join(world, {"bob"}), "");
  // While the file is damaged no change is accepted, neither in memory nor on disk, so the damaged
  // line stays as it was for someone to repair.
  EXPECT_FALSE(world.engine().accounts.set_privileges("bob", {"server"}));
  EXPECT_FALSE(world.engine().accounts.has_privilege("bob", "server"));
  EXPECT_EQ(read_file(file), damaged);

  write_file(file, "bob::interact:5\n");
  EXPECT_TRUE(world.engine().accounts.reload());
  // The repaired file has no line for ann, so she now counts as a new player and needs no
  // password.
  EXPECT_EQ(try_join(world, {"ann"}), "");
}

TEST(Accounts, NoCutAndNoAlteredByteLetsAnyoneInWithoutThePassword) {
  World world(playground());
  const auto file = world.directory() / "auth.txt";
  ASSERT_EQ(try_join(world, {"ann"}), "");
  ASSERT_EQ(try_join(world, {"zoe", "open sesame"}), "");
  const std::string whole = read_file(file).value();

  for (std::size_t at = 0; at < whole.size(); ++at) {
    // Each variant starts from a new copy of the whole file, so it holds just one altered byte.
    // With the cut, every position gives four variants.
    const auto with = [&](char byte) { return std::string(whole).replace(at, 1, 1, byte); };
    for (const std::string& damaged : {whole.substr(0, at), with(':'), with('\n'), with('x')}) {
      // The empty file makes the server forget what it knew.
      for (const std::string& text : {std::string(), damaged}) {
        write_file(file, text);
        world.engine().accounts.reload();
      }
      ASSERT_NE(try_join(world, {"zoe"}), "") << damaged;
    }
  }
  // A missing file does not turn zoe into a new player: she is refused until a line for her is
  // back. That line has an empty password field, which then lets her in without one.
  world.restart([&] { std::filesystem::remove(file); });
  EXPECT_THAT(try_join(world, {"zoe"}), HasSubstr("auth.txt has lost"));
  world.restart([&] { write_file(file, "zoe::interact,shout:"); });
  EXPECT_EQ(try_join(world, {"zoe"}), "");
}

TEST(Accounts, BadLoginsAreRefusedAndOpenNoAccount) {
  World world(playground([](Builtin& builtin) {
    builtin.register_on_prejoinplayer([](std::string_view name, std::string_view) {
      return name == "eve" ? std::optional<std::string>("not you") : std::nullopt;
    });
  }));
  // The names are empty or hold a space, a path, or the colon that parts the fields of auth.txt,
  // or are 21 letters long. The name bob is valid and fails by his third field, and eve is turned
  // away by the handler above.
  const Login logins[] = {{""},   {"a b"}, {"../a"}, {"a:b"}, {std::string(21, 'a')}, {"bob", "", "1|2"},
                          {"eve"}};
  for (const Login& login : logins) {
    EXPECT_NE(try_join(world, login), "") << login.name;
    EXPECT_FALSE(world.engine().accounts.find(login.name));
  }
  world.join("ann");
  EXPECT_THAT(try_join(world, {"ann"}), HasSubstr("already"));
}

TEST(Accounts, TheSinglePlayerOwnsTheWorldWithoutKeepingItOnAServer) {
  World world({.with_modules = false});
  const Accounts& accounts = world.engine().accounts;
  world.join("ann").say("/grantme creative");

  // The server privilege is granted without being in the stored list below, which gains only what
  // /grantme added.
  EXPECT_TRUE(accounts.has_privilege("ann", "server"));
  EXPECT_FALSE(accounts.has_privilege("ann", "protection_bypass"));
  EXPECT_THAT(accounts.find("ann")->privileges, ElementsAre("creative", "interact", "shout"));
  EXPECT_THAT(try_join(world, {"bob"}), HasSubstr("one player at a time"));
}

}  // namespace
}  // namespace loam
