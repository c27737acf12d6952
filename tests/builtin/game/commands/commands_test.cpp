/*
 * Drives the chat commands from the player's side: a test says a line, compares the reply, and
 * then looks at the world, the accounts, the log or another player's chat for what the command
 * really did. The fixture supplies a world with two players, admin who holds the privileges and
 * ann who starts with few. Where the chat would get in the way, a command is run directly by name.
 * Several tests restart the world to see that the effect was saved, and have the players join
 * again before going on.
 */
#include "tests/engine/server/playground.h"

namespace loam {
namespace {

struct Exchange {
  std::string line, reply;
};

class Commands : public testing::Test {
 protected:
  // The lines are said in order in the same world, so a later reply may depend on what an earlier
  // line changed. The line is printed on a mismatch, as one call covers many of them.
  static void expect_replies(const TestPlayer& player, std::initializer_list<Exchange> exchanges) {
    for (const auto& [line, reply] : exchanges) EXPECT_EQ(player.say(line), reply) << line;
  }
  // Runs the command under admin's name without going through chat, to get at the success flag,
  // which the reply text does not show.
  bool succeeds(std::string_view command, std::string_view param) {
    return world.engine().chat_commands.find(command)->run("admin", param).success;
  }

  // Members are built in the order of their declaration, so the world has to stand before the
  // players who join it.
  World world{playground()};
  const TestPlayer admin = world.join("admin"), ann = world.join("ann");
};

// The name ends at the first space, so "/ me" has an empty one. Spaces before the parameter are
// skipped: "/grant   ann" reaches the command, which then misses the privilege to grant.
TEST_F(Commands, TheDispatcherAnswersTheCallerAlone) {
  expect_replies(
      ann,
      {
          {"/", "-!- Empty command"},
          {"/ me", "-!- Empty command"},
          {"/fly high", "-!- Invalid command: fly"},
          {"/grant   ann", "Invalid parameters (see /help grant)"},
          {"/time 6:30", "You don't have permission to run this command (missing privilege: settime)."},
          {"/clearinv admin", "You don't have permission to run this command (missing privilege: server)"},
          {"/help kick", "/kick <name> [<reason>]: Kick a player (needs kick)"},
      });
  // A refusal sent to everybody would show up here.
  EXPECT_THAT(admin.chat(), IsEmpty());
}

TEST_F(Commands, HelpListsThemAllAndEachAsksForItsOwnPrivileges) {
  EXPECT_THAT(split(ann.say("/help"), '\n'), SizeIs(37 + 1));
  // Those missing here run for anybody, and test whatever they need themselves.
  const ByName<std::string_view> needs = {{"auth_reload", "server"},
                                          {"auth_save", "server"},
                                          {"ban", "ban"},
                                          {"clearobjects", "server"},
                                          {"clearpassword", "password"},
                                          {"deleteblocks", "server"},
                                          {"emergeblocks", "server"},
                                          {"fixlight", "server"},
                                          {"give", "give"},
                                          {"giveme", "give"},
                                          {"kick", "kick"},
                                          {"kill", "server"},
                                          {"me", "shout"},
                                          {"msg", "shout"},
                                          {"remove_player", "server"},
                                          {"rollback", "rollback"},
                                          {"rollback_check", "rollback"},
                                          {"set", "server"},
                                          {"setpassword", "password"},
                                          {"setspawn", "server"},
                                          {"shutdown", "server"},
                                          {"spawnentity", "give, interact"},
                                          {"status", "server"},
                                          {"teleport", "teleport"},
                                          {"unban", "ban"}};
  // Without any privilege, ann is refused by every command that has the dispatcher check for one,
  // and the refusal names all that the command asks for.
  world.engine().accounts.set_privileges("ann", {});
  std::vector<std::string> open_to_all;
  for (const auto& [name, command] : world.engine().chat_commands.all()) {
    // The plural "missing privileges" marks the dispatcher's refusal. Commands that check for
    // themselves may refuse too, but in the singular, as "/time 6:30" does for settime, so the two
    // can be told apart.
    const std::string reply = ann.say("/" + name);
    if (const auto* privileges = find_in(needs, name)) {
      EXPECT_EQ(reply,
                cat("You don't have permission to run this command (missing privileges: ", *privileges, ')'));
    } else {
      EXPECT_THAT(reply, Not(HasSubstr("(missing privileges: "))) << name;
      // Collecting the names catches a command that was added without a privilege: it lands in
      // this list and breaks the comparison below.
      open_to_all.push_back(name);
    }
  }
  EXPECT_EQ(join(open_to_all, " "),
            "admin clearinv days grant grantme help last-login mods privs pulverize revoke spawn time");
}

TEST_F(Commands, NoParameterBreaksAnyOfThem) {
  // 400 digits are beyond the range of a double, which ends near 1.8e308, and of any integer type.
  // The other texts try values that are not finite, values that fit a double but no integer, and
  // brackets or quotes left open.
  const std::string digits(400, '9');
  const std::string params[] = {"",
                                ":",
                                "-n",
                                "nan",
                                "1e999",
                                digits,
                                digits + ":1",
                                "ann " + digits,
                                "1,2,inf",
                                "here 1e300",
                                "(1e30,0,0) (0,0,0)",
                                "(",
                                ")",
                                "test:apple 99999999999",
                                "__builtin:item 1e300,0,0",
                                "\"\\"};
  // The replies are not compared. The test passes when no command throws or crashes on a parameter
  // that it cannot use.
  for (const auto& [name, command] : world.engine().chat_commands.all()) {
    if (name == "shutdown" || name == "kick" || name == "setpassword") continue;
    for (const std::string& param : params) admin.say(cat('/', name, ' ', param));
  }
  // Work that a command has put off to a later step gets its chance to fail as well.
  world.step();
}

TEST_F(Commands, NumbersTooLargeToHoldOrNoNumbersAtAllGetTheCommandsOwnRefusal) {
  // Each command has to refuse this in its own words, not with a general error, and the reply
  // shows which part was at fault: as a plain time it is an invalid time, before the colon an
  // invalid hour, after it an invalid minute.
  const std::string huge(400, '9');
  const std::string off_the_map = "Cannot teleport out of map bounds!";
  const std::string no_area = "Incorrect area format. Expected: (x1,y1,z1) (x2,y2,z2)";
  const std::string no_rollback = "Invalid parameters. See /help rollback and /help rollback_check.";
  const Exchange exchanges[] = {
      {"/teleport 0," + huge + ",0", off_the_map},
      {"/teleport ann -" + huge + ",0,0", off_the_map},
      {"/emergeblocks here " + huge, no_area},
      {"/deleteblocks here inf", no_area},
      {"/fixlight (0,nan,0) (1,1,1)", no_area},
      {"/time nan", "Invalid time."},
      {"/time " + huge, "Invalid time."},
      {"/time " + huge + ":00", "Invalid hour (must be between 0 and 23 inclusive)."},
      {"/time 12:" + huge, "Invalid minute (must be between 0 and 59 inclusive)."},
      {"/shutdown " + huge, "Invalid parameters (see /help shutdown)."},
      {"/shutdown inf", "Invalid parameters (see /help shutdown)."},
      {"/rollback_check 1 2 " + huge, "That limit is too high!"},
      {"/rollback_check " + huge, no_rollback},
      {"/rollback ann " + huge, no_rollback},
      {"/spawnentity test:ghost 0," + huge + ",0", "Invalid parameters ('test:ghost 0," + huge + ",0')"},
      {"/giveme test:apple " + huge, "Cannot give an empty item"},
  };
  for (const auto& [line, reply] : exchanges) EXPECT_EQ(admin.say(line), reply) << line;
  // A refusal must also leave things as they were: admin has not moved from where players join,
  // and the server is not stopping.
  EXPECT_EQ(admin.pos(), (Vec3{0, 0.5, 0}));
  EXPECT_FALSE(world.engine().should_stop());
}

TEST_F(Commands, PrivilegesAreGrantedAndRevokedWithinTheCallersPowers) {
  expect_replies(admin, {
                            {"/grant bob give", "Player bob does not exist."},
                            {"/grant ann give, fly", "Unknown privilege: fly\n"},
                            {"/grant ann basic_privs", "Privileges of ann: basic_privs interact shout"},
                        });
  // The two failed grants told ann nothing.
  EXPECT_THAT(ann.chat(), ElementsAre("admin granted you privileges: basic_privs"));
  // basic_privs lets ann hand out and take back shout, but not give. A list that mixes the two is
  // refused as a whole, and so is "all", both for herself and against admin.
  expect_replies(ann, {
                          {"/revoke ann shout", "Privileges of ann: basic_privs interact"},
                          {"/grantme shout", "Privileges of ann: basic_privs interact shout"},
                          {"/grantme shout,give", "Your privileges are insufficient."},
                          {"/grantme all", "Your privileges are insufficient."},
                          {"/revoke admin all", "Your privileges are insufficient."},
                      });
  admin.say("/grant ann all");
  // "all" stands for every registered privilege, so the set is compared with the registry and not
  // with a list that would need upkeep.
  EXPECT_EQ(world.engine().accounts.privileges("ann"), world.engine().accounts.registered_privileges());
  EXPECT_EQ(admin.say("/revoke ann all"), "Privileges of ann: ");
  EXPECT_THAT(world.seen.log, Contains("admin revoked (all) privileges from ann"));
}

// The password is tried in a command that works, in a line with a space before the slash, and in a
// command that is refused. Each could carry it into the log in a way of its own.
TEST_F(Commands, APasswordReachesNoLogAndNoOtherPlayer) {
  EXPECT_EQ(admin.say("/setpassword ann  top secret"), "Password of player \"ann\" set");
  admin.say(" /setpassword ann top secret");
  ann.say("/setpassword ann top secret");
  // Exactly two lines reached ann: the notice of the first command and the refusal of her own. Had
  // the line with the leading space been passed on as chat, there would be a third.
  EXPECT_THAT(ann.chat(), ElementsAre("Your password was set by admin", HasSubstr("permission")));
  EXPECT_THAT(world.seen.log, Not(Contains(HasSubstr("secret"))));

  // Both spaces after the name are dropped while the one inside the password is kept.
  EXPECT_TRUE(world.engine().accounts.check_password("ann", "top secret"));
  // A name followed by nothing but a space sets the empty password, which is then the one that
  // fits.
  EXPECT_EQ(admin.say("/setpassword ann "), "Password of player \"ann\" cleared");
  EXPECT_TRUE(world.engine().accounts.check_password("ann", ""));
}

TEST_F(Commands, OnlyTheDataOfAPlayerWhoHasLeftIsRemoved) {
  ann.hold("test:apple");
  // Removal fails for ann while she is in the game, and for bob, who has no data.
  EXPECT_FALSE(succeeds("remove_player", "ann"));
  EXPECT_FALSE(succeeds("remove_player", "bob"));
  ann.leave();
  expect_replies(admin, {
                            {"/last-login ann", "Last login time was 2025-01-01T00:00:00Z"},
                            {"/last-login bob", "Last login time is unknown"},
                            {"/remove_player ann", "Player \"ann\" removed."},
                        });
  // The apple was in her inventory when she left, so it would return with her if that data were
  // still there.
  EXPECT_EQ(world.join_with_kit("ann").count("test:apple"), 0);
}

TEST_F(Commands, SettingsAndTimeAreReadAndSet) {
  // A name that is not known needs -n to be created, while mg_name can be set without it. The -n
  // counts only in front: inside a value it is plain text. A refused value leaves the old one, so
  // mg_name is still v6 after v9.
  expect_replies(admin, {
                            {"/set motd", "motd = <not set>"},
                            {"/set motd hi", "Failed. Use '/set -n <name> <value>' to create a new setting."},
                            {"/set -n motd hi there", "motd = hi there"},
                            {"/set motd use -n other value", "motd = use -n other value"},
                            {"/set creative_mode", "creative_mode = <not set>"},
                            {"/set mg_name v6", "mg_name = v6"},
                            {"/set mg_name v9", "Failed: \"mg_name\" may be v7, v6 or void."},
                            {"/set mg_name", "mg_name = v6"},
                            {"/set dedicated_server_step 0",
                             "Failed: \"dedicated_server_step\" must be a number from 0.001 to 1."},
                            {"/set", "Invalid parameters (see /help set)."},
                            {"/time", "Current time is 8:00"},
                            {"/time 24:00", "Invalid hour (must be between 0 and 23 inclusive)."},
                            {"/time 1:60", "Invalid minute (must be between 0 and 59 inclusive)."},
                            {"/time noon", "Invalid time."},
                            {"/time -6000", "Time of day changed."},
                            {"/time", "Current time is 18:00"},
                            {"/time 6:07", "Time of day changed."},
                            {"/time", "Current time is 6:07"},
                            {"/days", "Current day is 1"},
                        });
  // The name here would be "a=b", and an equals sign is not accepted in one.
  EXPECT_FALSE(succeeds("set", "-n a=b c"));
}

TEST_F(Commands, TheServerTellsOfItselfAndKeepsItsAccounts) {
  expect_replies(admin, {
                            {"/admin", "The administrator of this server is admin."},
                            {"/mods", "test"},
                            {"/auth_save", "Authentication data successfully saved to disk."},
                            {"/auth_reload", "Done."},
                            {"/clearpassword", "Name field required"},
                            {"/clearpassword ann", "Password of player \"ann\" cleared"},
                            {"/clearobjects fast", "Invalid usage, see /help clearobjects."},
                        });
  // Both players of the fixture are listed, parted by a comma.
  EXPECT_THAT(admin.say("/status"), HasSubstr("players={admin, ann}"));
}

TEST_F(Commands, AShutdownWaitsAndCanBeCalledOff) {
  EXPECT_FALSE(succeeds("shutdown", "1e999"));
  admin.say("/shutdown 1");
  // -1 calls off the shutdown that is under way. The second one finds nothing to call off and must
  // do no harm.
  admin.say("/shutdown -1");
  admin.say("/shutdown -1");
  // This goes past the moment at which the first shutdown would have come.
  world.wait(1.5);
  admin.say("/shutdown 1 reconnect Back soon");
  // 0.95 seconds fall just short of the one second asked for, and the next step crosses it. The
  // check in between also shows that the cancelled shutdown did not go through.
  world.wait(0.95);
  EXPECT_FALSE(world.engine().should_stop());
  world.step();
  EXPECT_TRUE(world.engine().should_stop());
  // The word "reconnect" is taken as an option and does not appear in the message, which starts
  // after it.
  EXPECT_THAT(ann.chat().back(), HasSubstr("(operator request). Back soon"));
}

TEST_F(Commands, TeleportsStayOnTheMapAndBringTheLandAlong) {
  // This blocks the place at x + 1 beside ann, so admin is put at x - 1 instead. Later, at x 500,
  // the first choice is free and admin lands at 501.
  world.set({1, 1, 0}, "test:block");
  expect_replies(
      admin, {
                 {"/teleport 0,31001,0", "Cannot teleport out of map bounds!"},
                 {"/teleport ann 0,31001,0", "Cannot teleport out of map bounds!"},
                 {"/teleport bob", "Invalid parameters (\"bob\") or player not found (see /help teleport)"},
                 {"/teleport ann", "Teleporting to ann at (-1,0.5,0)"},
                 {"/teleport ann 500, 2.5 -7", "Teleporting ann to (500,2.5,-7)"},
                 {"/teleport admin ann", "Teleporting admin to ann at (501,2.5,-7)"},
                 {"/spawn", "The spawn point is not set!"},
                 {"/setspawn", "Setting spawn point to (501, 3, -7)"},
             });
  // Moving somebody else takes the bring privilege on top of teleport.
  world.engine().accounts.set_privileges("ann", {"teleport"});
  EXPECT_THAT(ann.say("/teleport admin 0,0,0"), HasSubstr("missing bring privilege"));
  // The bounds come first, even for a caller who is not in the game.
  EXPECT_EQ(world.engine().chat_commands.find("teleport")->run("carl", "0,31001,0").text,
            "Cannot teleport out of map bounds!");

  // The spawn point has to outlast the restart. It was set from a height of 2.5, which became 3.
  world.restart();
  const auto back = world.join("ann");
  EXPECT_EQ(back.say("/spawn"), "Teleporting to spawn...");
  EXPECT_EQ(back.pos(), (Vec3{501, 3, -7}));
}

TEST_F(Commands, GivingAndSpawningSayWhatCameOfThem) {
  // With a single slot, 64 of the 100 apples fit and the next one finds no room, which gives the
  // partial and the failed reply in turn.
  ann.inventory().set_size("main", 1);
  // The first pulverize destroys the whole stack of two apples in the hand, so the second finds
  // nothing. Item names in replies are quoted, with quotes and backslashes inside them escaped, as
  // the last line shows.
  expect_replies(admin,
                 {
                     {"/giveme test:plum", "Cannot give an unknown item"},
                     {"/give bob test:apple", "bob is not a known player"},
                     {"/giveme test:apple 2", "\"test:apple 2\" added to inventory."},
                     {"/give ann test:apple 100", "\"test:apple 100\" partially added to ann's inventory."},
                     {"/give ann test:apple", "\"test:apple\" could not be added to ann's inventory."},
                     {"/pulverize", "An item was pulverized."},
                     {"/pulverize", "Unable to pulverize, no item in hand."},
                     {"/spawnentity test:ghost", "\"test:ghost\" could not be spawned."},
                     {"/spawnentity \"a\\b\"", R"("\"a\\b\"" could not be spawned.)"},
                 });
  // The reply alone might read like a success to a caller, so the flag is checked as well.
  EXPECT_FALSE(succeeds("give", "ann test:apple"));
  EXPECT_EQ(ann.count("test:apple"), 64);
  admin.say("/clearinv ann");
  EXPECT_EQ(ann.count("test:apple"), 0);

  // The same entity failed to spawn above because nothing was registered under its name. The
  // leading colon is not part of that name.
  world.builtin().register_entity<Entity>(":test:ghost", {});
  EXPECT_EQ(admin.say("/spawnentity test:ghost 1,2,3"), "\"test:ghost\" spawned.");
  // The entity appears one node above the position asked for, at y 3 instead of 2.
  EXPECT_EQ(world.entities("test:ghost").at(0).pos(), (Vec3{1, 3, 3}));
  admin.say("/clearobjects");
  EXPECT_THAT(world.entities("test:ghost"), IsEmpty());
}

TEST_F(Commands, PlayersAreMessagedKilledKickedAndKeptOut) {
  expect_replies(admin, {
                            {"/me waves", "* admin waves"},
                            {"/msg ann", "Invalid usage, see /help msg."},
                            {"/msg bob hi", "The player bob is not online."},
                            {"/msg ann hi there", "Message sent."},
                            {"/kill bob", "Player bob is not online."},
                            {"/kill ann", "ann has been killed."},
                            {"/kill ann", "ann is already dead."},
                            {"/ban bob", "No such player."},
                            {"/kick bob", "Failed to kick player bob"},
                        });
  // These two are all that ann was told. Her death added no line to her chat.
  EXPECT_THAT(ann.chat(), ElementsAre("* admin waves", "PM from admin: hi there"));
  EXPECT_THAT(world.seen.log, Contains("admin killed ann"));
  EXPECT_EQ(admin.say("/kick ann too loud"), "Kicked ann");
  EXPECT_THAT(world.seen.log, Contains("admin kicks ann with reason \"too loud\""));
  // She joins through the engine because a ban needs an address to hold on to, which is given
  // here.
  ASSERT_TRUE(world.engine().join({"ann", "", "10.0.0.7"}));
  EXPECT_EQ(admin.say("/ban ann"), "Banned 10.0.0.7|ann.");
  EXPECT_EQ(admin.say("/ban"), "Ban list: 10.0.0.7|ann");
  // A ban also throws out a player who is in the game.
  EXPECT_FALSE(world.engine().objects.player("ann"));
  admin.say("/kick admin");

  world.restart();
  // The ban is saved, and the address alone is enough to match it: another name does not get past
  // it. It can still be lifted by the name it was made for, and a second attempt finds nothing.
  EXPECT_THAT(refusal(world.engine().join({"alias", "", "10.0.0.7"})), HasSubstr("banned"));
  expect_replies(world.join("admin"),
                 {{"/unban ann", "Unbanned ann"}, {"/unban ann", "Failed to unban player/IP."}});
  EXPECT_TRUE(world.engine().join({"ann", "", "10.0.0.7"}));
}

TEST_F(Commands, AreasAreEmergedRelitAndDeleted) {
  // A node far from the players, so that deleting its block shows without disturbing them.
  world.set({200, 0, 0}, "test:block");
  // "here 2" reaches two nodes each way from admin at (0,0.5,0), hence -1.5 to 2.5 in height.
  // Replies round positions, so 200.04 is written as 200.
  expect_replies(admin, {
                            {"/fixlight (0,0,0)", "Incorrect area format. Expected: (x1,y1,z1) (x2,y2,z2)"},
                            {"/fixlight here 2",
                             "Successfully reset light in the area ranging from (-2,-1.5,-2) to (2,2.5,2)"},
                            {"/deleteblocks (200,0,0) (200.04,0,0)",
                             "Successfully cleared area ranging from (200,0,0) to (200,0,0)"},
                            {"/emergeblocks (1008,0,0) (1024,0,0)",
                             "Started emerge of area ranging from (1008,0,0) to (1024,0,0)"},
                        });
  EXPECT_EQ(world.node_name({200, 0, 0}), "air");
  // Emerging goes on in later steps. Blocks are 16 nodes wide, so x 1008 and x 1024 are the first
  // nodes of blocks 63 and 64, which makes two.
  world.wait(2.5);
  EXPECT_THAT(admin.chat().back(), StartsWith("Finished emerging 2 blocks in "));

  // This area is far too large to finish in the time waited, so the last message is a progress
  // report.
  admin.say("/emergeblocks here 20000");
  world.wait(2.1);
  EXPECT_THAT(admin.chat().back(), StartsWith("emergeblocks update: "));
}

TEST_F(Commands, RollbackRestoresNodesWithTheirContentsAcrossARestartAndOnlyOnce) {
  // The places are neighbours, so a check of range 1 around the block also finds what happened to
  // the box.
  constexpr NodePos box{1, 1, 0}, block{2, 1, 0};
  world.set(box, "test:box", 2);
  world.inventory(box).add("main", "test:apple 5");
  ann.dig(box);
  ann.place("test:block", block);
  // The records of both actions must come back from disk, since everything below depends on them.
  world.restart();
  const auto back = world.join("admin");
  // The waiting gives the actions an age, which is the "3 seconds ago" below and lies outside the
  // two seconds of the first rollback.
  world.wait(3);

  EXPECT_EQ(back.say("/rollback_check 0 60 200"), "That limit is too high!");
  EXPECT_EQ(back.say("/rollback_check 1"), "Punch a node (range=1, seconds=86400s, limit=5)");
  back.click(block);
  back.click(block);
  EXPECT_THAT(std::vector(back.chat().end() - 3, back.chat().end()),
              ElementsAre("Checking (2,1,0)...", "(1,1,0) player:ann test:box -> air 3 seconds ago.",
                          "(2,1,0) player:ann air -> test:block 3 seconds ago."));

  // Going back two seconds reaches neither action, so the block stays. Thirty seconds reach both,
  // and the actor may also be written out with its ":player:" prefix.
  back.say("/rollback ann 2");
  EXPECT_EQ(world.node_name(block), "test:block");
  EXPECT_THAT(back.say("/rollback :player:ann 30"), HasSubstr("Reverting actions succeeded."));
  EXPECT_EQ(world.node_name(block), "air");
  EXPECT_EQ(world.node(box).param2, 2);
  // Taking the apples out counts them and also empties the box for the check after the restart.
  EXPECT_EQ(world.inventory(box).remove("main", "test:apple", 64).count(), 5);

  world.restart();
  // Were the reverted actions still on record, this would restore the box with its five apples
  // again.
  world.join("admin").say("/rollback ann");
  EXPECT_EQ(world.inventory(box).count("main", "test:apple"), 0);
}

// Undoing ann's dig would put the block back where admin's box now stands. The node there is no
// longer what her action left behind, so the rollback reports failure and touches nothing.
TEST_F(Commands, RollbackSparesWhatOthersBuiltSince) {
  constexpr NodePos pos{1, 1, 0};
  world.set(pos, "test:block");
  ann.dig(pos);
  admin.place("test:box", pos);

  EXPECT_THAT(admin.say("/rollback ann"), HasSubstr("Reverting actions FAILED."));
  EXPECT_EQ(world.node_name(pos), "test:box");

  admin.say("/set enable_rollback_recording false");
  EXPECT_EQ(admin.say("/rollback ann"), "Rollback functions are disabled.");
}

}  // namespace
}  // namespace loam
