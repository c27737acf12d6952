/*
 * Runs the whole program in process: a test writes command lines to a file, hands run_program its
 * descriptor and two string streams, and checks the exit status and the JSON or plain text that
 * comes back. The fixture gives each test a scratch directory whose world outlasts a single run,
 * so a second play shows what the first one saved. The checks take status 1 to mean that a
 * scripted line failed and 2 that the program could not start. Answers are found by position, so
 * adding or removing a command shifts the indexes below it.
 */
#include "host/program.h"

#include <set>
#include <sstream>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "host/line_reader.h"
#include "tests/scratch_directory.h"
#include "tests/world.h"

namespace loam {
namespace {

using nlohmann::json;

struct Played {
  std::vector<json> answers() const {
    std::vector<json> lines;
    // The trim drops the final newline, which would otherwise leave an empty piece that is no
    // JSON. A line of plain text makes parse throw, so this only suits runs with --json.
    for (std::string_view line : split(trim(out), '\n')) lines.push_back(json::parse(line));
    return lines;
  }

  int status;
  std::string out, err;
};

class Program : public testing::Test {
 protected:
  /// The lines come through standard input. The world is void.
  Played play(std::string_view lines, std::vector<std::string> options = {"--json"}) {
    write_file(directory / "input", lines);
    const int input = ::open((directory / "input").c_str(), O_RDONLY);
    // The fixed options go in front, so the caller's come after them on the command line. An
    // argument for `options` replaces the default, so a caller that still wants JSON must repeat
    // --json.
    options.insert(options.begin(), {"--world", world, "--set", "mg_name=void", "--set",
                                     "active_block_range=1", "--set", "static_spawnpoint=0,0.5,0"});
    std::ostringstream out, err;
    const int status = run_program(options, {.input = input,
                                             .out = out,
                                             .err = err,
                                             .input_is_terminal = live,
                                             .is_interrupted = is_interrupted});
    ::close(input);
    return {status, out.str(), err.str()};
  }

  /// The result of the last line, in a run that lays a floor and joins first.
  json result(std::string_view lines) {
    const Played played = play(cat(arrive, lines));
    // Status 0 also proves that no earlier line failed, which the last answer alone would not
    // show.
    EXPECT_EQ(played.status, 0) << played.out << played.err;
    return played.answers().back()["result"];
  }

  // The floor spans x -4 to 4 and z -4 to 9 at height 0, which is 9 * 14 = 126 nodes. These two
  // lines give answers 0 and 1, so a test's own answers start at index 2.
  static constexpr std::string_view arrive = "fill -4 0 -4 4 0 9 default:stone\njoin ann\n";
  const ScratchDirectory directory;
  // Must stay below `directory`, since members are initialised in the order of declaration.
  // Nothing creates this path until a run does.
  const std::filesystem::path world = directory / "world";
  bool live = false;
  std::function<bool()> is_interrupted = [] { return false; };
};

TEST_F(Program, ASecondRunFindsEverythingAsItWasLeft) {
  // The player walks off a stone 7 high, lets go of the keys and falls to the floor, so that
  // position, health and wielded slot all differ from those of a new player.
  const json left =
      result("set 0 7 0 default:stone\n/teleport 0 7.5 0\nkeys up\nwait 0.5\nkeys\nwait 2\nwield 3\nplayer");
  EXPECT_LT(left["hp"], 20);
  EXPECT_GT(left["pos"][2], 1);

  // This run lays no floor, so join is answer 0, player 1 and count 2. The greater corner comes
  // first on purpose of the count: either order has to work.
  const auto found = play("join ann\nplayer\ncount 4 9 9 -4 0 -4").answers();

  for (const char* key : {"pos", "hp", "wield", "lists"})
    EXPECT_EQ(found[1]["result"][key], left[key]) << key;
  EXPECT_EQ(found[1]["result"]["wield"], 3);
  // The 126 nodes of the floor and the one stone at height 7 make 127.
  EXPECT_EQ(found[2]["result"]["default:stone"], 9 * 14 + 1);
}

TEST_F(Program, TheSameInputGivesTheSameOutput) {
  const std::string lines = cat(arrive, "set 3 1 0 default:dirt\ndig 3 1 0\nstep 3\nobjects\nplayer\n");
  const Played first = play(lines);
  // Without this the second run would go on from the saved world of the first instead of starting
  // from nothing.
  std::filesystem::remove_all(world);
  EXPECT_EQ(first.status, 0) << first.out;
  EXPECT_EQ(play(lines).out, first.out);
}

TEST_F(Program, EachBadLineGetsOneErrorAndChangesNothing) {
  // Most of the set lines aim at 0 1 0, so a single look at that node at the end tells whether one
  // of them slipped through. The fill covers 161 * 160 * 161 = 4147360 nodes, just over the limit
  // of 4096000. The last entry would be a valid command but for its length, and must yield one
  // error, not one for each buffer of spaces.
  const std::string bad[] = {"frobnicate",
                             "set 0 1 0",
                             "set 0 1 0 no:such",
                             "set 0 1 0 ignore",
                             "set 0 1 0 default:stone 256",
                             "set 0 1 0 default:stone 0 more",
                             "set 0 1 0 \"default:stone",
                             "set 0.5 1 0 default:stone",
                             "set 0 nan 0 default:stone",
                             "node 31001 0 0",
                             "node ~1e99 0 0",
                             "fill 0 1 0 160 160 160 default:stone",
                             "wait -1",
                             "wait 1e300",
                             "step 1.5",
                             "keys fly",
                             "wield 0",
                             "click #999",
                             "click 0 0 0 up",
                             "dig 4 0 9",
                             "move main:0 main",
                             "move main:999 main",
                             "move 1,2:main:1 main",
                             "fields a=b",
                             "as bob",
                             "item \xff",
                             "set 0 1 0 default:stone" + std::string(3 * max_line_length, ' ')};
  // A blank line and an indented comment stand between the bad lines, and some lines end in a
  // carriage return; none of this may add an answer or an error.
  const Played played = play(cat(arrive, join(bad, "\n\n  # no command\r\n"), "\nnode 0 1 0\r\n"));

  const auto answers = played.answers();
  // The three extra answers are those to fill, join and the closing node command.
  ASSERT_THAT(answers, SizeIs(std::size(bad) + 3));
  for (std::size_t i = 0; i < std::size(bad); ++i) {
    EXPECT_TRUE(answers[i + 2]["ok"] == false && answers[i + 2]["error"].is_string()) << bad[i].substr(0, 40);
  }
  EXPECT_EQ(answers.back()["result"]["name"], "air");
  // The last command succeeds, so the status has to remember the earlier failures.
  EXPECT_EQ(played.status, 1);
}

TEST_F(Program, ErrorsSayWhatToDo) {
  // The order matters: the first three lines need to run before anyone has joined, and the later
  // ones need the floor and the player. The second case checks that the error stops at the
  // command's name and does not repeat what follows the control character. The box of the count
  // case has 161 * 161 * 161 = 4173281 nodes.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"/time", "/time: there is no current player; use `join NAME` or `as NAME`"},
      {"/setpassword\x01secret", "/setpassword: there is no current player; use `join NAME` or `as NAME`"},
      {"node ~ 0 0", "node: ~ is relative to the current player; join first"},
      {"fill -4 0 -4 4 0 9 default:stone", ""},
      {"join ann", ""},
      {"dig 9 0 0", "dig: (9,0,0) is 8.6 nodes away; your reach is 4"},
      {"click 0 0 0 up", "click: a face is one of +x -x +y -y +z -z"},
      {"move main:0 main", "move: slots count from 1"},
      {"count 0 0 0 160 160 160", "count: the box has 4173281 nodes; at most 4096000 are allowed"},
      {"wield 10", "wield: \"10\" is not a whole number from 1 to 9"},
      {"set 0 1 0", "set: write it as: set X Y Z NAME [PARAM2]"},
  };
  std::string lines;
  for (const auto& [line, error] : cases) lines += cat(line, '\n');

  const auto answers = play(lines).answers();

  ASSERT_THAT(answers, SizeIs(std::size(cases)));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto [line, error] = cases[i];
    // value() falls back to its default when an answer has no error, which lets the fill and join
    // lines share this check.
    EXPECT_EQ(answers[i].value("error", ""), error) << line;
  }
}

TEST_F(Program, EachLookAnswersInTheShapeThatScriptsRelyOn) {
  const auto answers =
      play(cat(arrive,
               "set 1 1 0 default:chest\n/giveme default:apple\nwield 4\ndrop\n"
               "node 1 1 0\nplayer\nobjects\nitem apple\nrecipes default:coal_lump\nrecipes \"\"\nitems"))
          .answers();
  using Keys = std::set<std::string>;
  // Collects just the names, so that comparing sets fails on an added key as well as on a missing
  // one.
  const auto keys = [](const json& object) {
    Keys names;
    for (const auto& [name, value] : object.items()) names.insert(name);
    return names;
  };

  // After fill and join come set, /giveme, wield and drop as answers 2 to 5, so the looks begin at
  // 6.
  const json node = answers[6]["result"], player = answers[7]["result"], item = answers[9]["result"];
  EXPECT_EQ(keys(node), (Keys{"name", "param2", "light", "fields", "lists", "timer"}));
  EXPECT_EQ(node["lists"]["main"][0], "");
  EXPECT_EQ(keys(player), (Keys{"name", "id", "pos", "hp", "breath", "wield", "lists", "attributes",
                                "physics", "attached", "animation", "hud"}));
  EXPECT_EQ(keys(player["physics"]), (Keys{"speed", "jump", "gravity"}));
  EXPECT_EQ(keys(player["hud"]["health"]), (Keys{"number", "text"}));
  EXPECT_EQ(keys(answers[8]["result"][0]), (Keys{"id", "name", "pos", "velocity", "item", "saved"}));
  EXPECT_EQ(answers[8]["result"][0]["item"], "default:apple");
  EXPECT_EQ(keys(item), (Keys{"name", "kind", "description", "groups", "stack_max", "light"}));
  // The command said only "apple", so this also checks that a short name finds the full one.
  EXPECT_EQ(item["name"], "default:apple");

  const json made = answers[10]["result"];
  ASSERT_THAT(made, SizeIs(2));
  EXPECT_EQ(keys(made[0]), (Keys{"kind", "output", "inputs", "width", "time"}));
  EXPECT_EQ(made[1]["kind"], "cooking");
  EXPECT_EQ(answers[11]["result"], json::array()) << "a fuel makes nothing";
  const std::vector<std::string> names = answers[12]["result"];
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

TEST_F(Program, WhatCannotStartLeavesNoWorldBehind) {
  // The last two cases pass a bare path, one that does not exist and one that is the scratch
  // directory, where play has just put its input file.
  const std::vector<std::string> cases[] = {
      {"--frobnicate"},        {"--seed", "1.5"},       {"--set", "no_value"}, {"--set", "a=b\nc=d"},
      {"--set", "mg_name=v0"}, {directory / "missing"}, {directory.path()}};
  for (const auto& options : cases) {
    const Played played = play("quit", options);
    EXPECT_EQ(played.status, 2) << options.back();
    EXPECT_THAT(played.err, StartsWith("loam: "));
    // The check stands inside the loop because a world left by one case would hide what the next
    // one does.
    EXPECT_FALSE(std::filesystem::exists(world)) << options.back();
  }
}

TEST_F(Program, WhatLoadingReportsComesWithTheFirstAnswerAndWarningsAlsoOnStandardError) {
  // An empty run creates the world, so that there is an account file to damage.
  EXPECT_EQ(play("").status, 0);
  write_file(world / "auth.txt", "garbage\n");

  // The comment line gets no answer, so what loading reported has to wait for the first step; the
  // second step must not repeat it.
  const Played played = play("# nothing yet\nstep\nstep");

  const auto answers = played.answers();
  ASSERT_THAT(answers, SizeIs(2));
  EXPECT_THAT(answers[0]["events"].dump(), HasSubstr(R"({"level":"error","text":"auth.txt is damaged)"));
  EXPECT_EQ(answers[1]["events"], json::array());
  EXPECT_THAT(played.err, HasSubstr("error: auth.txt is damaged"));
  EXPECT_THAT(read_file(world / "loam.log").value(), HasSubstr("error: auth.txt is damaged"));
}

TEST_F(Program, ASecondProgramOnTheWorldIsRefused) {
  std::optional<Played> second;
  // The callback runs while the outer program holds the world, which is the moment to start
  // another on it. Returning true then ends the outer run.
  is_interrupted = [&] {
    std::ostringstream out, err;
    const int status = run_program({"--world", world}, {.out = out, .err = err});
    second = Played{status, out.str(), err.str()};
    return true;
  };
  EXPECT_EQ(play("").status, 0);
  // value() throws if the callback was never called, so the test cannot pass without a second
  // program.
  EXPECT_EQ(second.value().status, 2);
  EXPECT_THAT(second->err, HasSubstr("locked"));
}

TEST_F(Program, EveryWayOfStoppingSavesAndRunsNothingFurther) {
  int polls = 0;
  // Only the long wait needs the interruption; 50 polls leave room for the commands before it.
  is_interrupted = [&] { return ++polls >= 50; };
  int height = 0;
  for (const char* stop : {"quit", "/shutdown", "wait 1000000"}) {
    // The count would otherwise stay at 50 or more and interrupt the next run at once.
    polls = 0;
    const std::string set = cat("set 2 ", ++height, " 0 default:");
    // The line after the stop would turn the same node to stone, so running it would show as dirt
    // missing from the final search. The four answers are fill, join, set and the stop itself.
    const Played played = play(cat(arrive, set, "dirt\n", stop, '\n', set, "stone"));
    EXPECT_EQ(played.status, 0) << stop;
    EXPECT_THAT(played.answers(), SizeIs(4)) << stop;
  }
  polls = 0;
  // Each run raised the column by one, so the dirt stands at heights 1, 2 and 3. The player is at
  // 0,0.5,0, and a box reaching 2 nodes along x and up takes in all three.
  EXPECT_EQ(result("find default:dirt ~ ~ ~ ~2 ~2 ~"), json::parse("[[2,1,0], [2,2,0], [2,3,0]]"));
}

TEST_F(Program, ChatGoesAsItStandsToEachPlayerAndPasswordsGoNowhere) {
  const Played played = play(
      "join ann password=\"open \\\"sesame\\\"\"\njoin bob\nas ann\nsay a  \"b\nleave\n"
      "join ann pasword=sesame\njoin ann password=sesame\njoin ann \"password=open \\\"sesame\\\"\"",
      {"--json", "--multiplayer"});

  const auto answers = played.answers();
  for (const char* to : {"ann", "bob"}) {
    // The objects of this JSON library keep their keys sorted, so the dumped texts match whatever
    // order the keys were set in. The two spaces and the lone quote show that chat is not split
    // into words.
    EXPECT_THAT(answers[3]["events"].dump(),
                HasSubstr(json{{"type", "chat"}, {"to", to}, {"text", "<ann> a  \"b"}}.dump()));
  }
  // Answer 6 is the wrong password; answer 7 is the right one, this time with the quotes around
  // the whole option instead of its value.
  EXPECT_EQ(answers[6]["ok"], false);
  EXPECT_EQ(answers[7]["ok"], true);
  const std::string log = read_file(world / "loam.log").value();
  EXPECT_THAT(log, HasSubstr("bob joins"));
  // The word occurs in the right password, the wrong one and the misspelt option, so an error that
  // repeats its input fails here too.
  EXPECT_THAT(played.out + played.err + log, Not(HasSubstr("sesame")));
}

TEST_F(Program, ItemsMoveBetweenNamedSlots) {
  // One tree goes to the middle of the craft grid, three of the resulting wood to the chest's
  // second slot, and the other tree to the chest with no slot named, where it lands in the first.
  // Commands count slots from 1 and the JSON from 0, so main:2 is index 1.
  const json chest = result(
      "set 1 1 0 default:chest\n/clearinv\n/giveme default:tree 2\nmove main:1 craft:5 1\nmove "
      "craftpreview:1 main:9\n"
      "move main:9 ~1,1,0:main:2 3\nmove main:1 1,1,0:main\nnode 1 1 0");
  EXPECT_EQ(chest["lists"]["main"][0], "default:tree");
  EXPECT_EQ(chest["lists"]["main"][1], "default:wood 3");
  EXPECT_EQ(chest["lists"]["main"][2], "");
}

TEST_F(Program, APersonSeesFormsAndTheMapInWords) {
  const Played played = play(
      cat(arrive, "set 1 1 0 default:chest\n/clearinv\n/giveme default:apple 5\nmove main:1 1,1,0:main:2\n",
          "rightclick 1 1 0\nclose\nmap 1\nplayer\nnode 1 1 0\nobjects\nitem "
          "default:stone\nrecipes\nhelp\nitems"),
      {});
  EXPECT_EQ(played.err, "");
  EXPECT_THAT(played.out, HasSubstr("slots 1,1,0:main:1-27\n    2: default:apple 5\n"));
  EXPECT_THAT(played.out, HasSubstr("hunger 20"));
  // A radius of 1 gives three rows of three: the player in the middle, the chest at x 1 to the
  // right, and floor elsewhere.
  EXPECT_THAT(played.out, HasSubstr("s s s\ns @ c\ns s s\n"));
  EXPECT_THAT(played.out, HasSubstr("\n\"\"\nair\n"));
  // Neither the source of a form nor an escape character may reach the reader.
  EXPECT_THAT(played.out, Not(testing::AnyOf(HasSubstr("size["), HasSubstr("\x1b"))));
}

TEST_F(Program, TheCreativePagesSayHowToWorkThem) {
  // The pick gets a wear of 32000, which the page has to turn into 49 percent.
  const Played played =
      play(cat(arrive, "/giveme default:pick_steel 1 32000\ninventory"), {"--set", "creative_mode=true"});
  for (const char* line : {"button build\n", "button beds:bed (Bed)\n", "button creative_next\n",
                           "key_enter_field=Dsearch", "1: default:pick_steel, 49% worn\n"}) {
    EXPECT_THAT(played.out, HasSubstr(line));
  }
  EXPECT_THAT(played.out, Not(HasSubstr("picture of")));
}

TEST_F(Program, ALiveRunJoinsPromptsAndForgivesMistakes) {
  live = true;
  // The input has no join, so the health line shows that the live run joined by itself. The
  // unknown command would give status 1 in a run that is not live.
  const Played played = play("frobnicate\n", {});
  EXPECT_THAT(played.out, HasSubstr("singleplayer | health 20"));
  EXPECT_THAT(played.err, HasSubstr("unknown command"));
  EXPECT_EQ(played.status, 0);
}

}  // namespace
}  // namespace loam
