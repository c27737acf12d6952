// The program is killed again and again on one world, in which two players pass items between two chests,
// themselves and the ground. `stress/kills` runs the long form.
#include <chrono>
#include <iostream>
#include <thread>

#include "tests/scratch_directory.h"
#include "tests/stress/environment.h"
#include "tests/stress/process/loam_process.h"
#include "tests/world.h"

namespace loam {
namespace {

using RealClock = std::chrono::steady_clock;
using ItemCounts = std::map<std::string, int>;
/// What each chest, each player and the ground hold.
using Census = std::map<std::string, ItemCounts>;

constexpr int short_form_kills = 48;
constexpr std::string_view traders[] = {"ann", "bob"};
/// In different blocks.
constexpr std::string_view chests[] = {"-2 1 0", "2 1 0"};
/// Its `param2` counts up before and after each spell of trading, and so dates the world that a kill leaves.
constexpr std::string_view marker = "0 -1 0";
const ItemCounts all_goods{{"default:apple", 60}, {"default:diamond", 45}, {"default:pick_steel", 2}};

// An item reads as a name and an optional count: "default:apple 5" adds 5, "default:apple" adds 1,
// and an empty slot adds nothing.
void count_in(ItemCounts& counts, const nlohmann::json& item) {
  const auto words = split_words(item.get_ref<const std::string&>());
  if (!words.empty()) counts[std::string(words[0])] += words.size() > 1 ? parse_int(words[1]).value() : 1;
}

// Both traders must have joined. The census has a "ground" entry only when an item lies there, and
// taking it leaves bob as the acting player.
Census take_census(LoamProcess& loam) {
  Census census;
  const auto count_main = [&](std::string_view holder, const nlohmann::json& report) {
    for (const auto& item : report["lists"]["main"]) count_in(census[std::string(holder)], item);
  };
  for (const std::string_view chest : chests) count_main(chest, loam.run(cat("node ", chest)));
  for (const std::string_view name : traders) count_main(name, loam.run(cat("as ", name, "\nplayer")));
  for (const auto& object : loam.run("objects")) {
    if (object["name"] == "__builtin:item") count_in(census["ground"], object["item"]);
  }
  return census;
}

ItemCounts sum_of(const Census& census) {
  ItemCounts sum;
  for (const auto& [holder, counts] : census) {
    for (const auto& [name, count] : counts) sum[name] += count;
  }
  return sum;
}

class Kill : public testing::Test {
 protected:
  void build_the_room() {
    LoamProcess loam(directory.path());
    // A closed stone box, hollow from height 1 to 3, so dropped items cannot fall into the void.
    // The marker lies in the lower of the two floor layers.
    loam.run("fill -4 -1 -4 4 4 4 default:stone\nfill -3 1 -3 3 3 3 air");
    for (const std::string_view chest : chests) loam.run(cat("set ", chest, " default:chest"));
    // Anything the players were given on joining would upset the totals.
    loam.run("join bob\njoin ann\n/clearinv bob\n/clearinv");
    for (const auto& [name, count] : all_goods) {
      // Given one at a time, 107 gifts in all, so that chance splits the goods between the two.
      for (int given = 0; given < count; ++given) loam.run(cat("/give ", random.pick(traders), ' ', name));
    }
    possible = {{mark, take_census(loam)}};
    loam.run("quit");
  }

  void check_the_world(LoamProcess& loam) {
    loam.run("join ann\njoin bob");
    const Census found = take_census(loam);
    // The sum comes first: whatever moment the world dates from, no item may be lost or doubled.
    ASSERT_EQ(sum_of(found), all_goods) << testing::PrintToString(found);
    // Taken from the world found, since a kill may have thrown away the latest marks and counting
    // must go on from the stored one.
    mark = loam.run(cat("node ", marker))["param2"];
    ASSERT_TRUE(possible.contains(mark)) << "the world is older than its last answered save";
    // A mark set before trading has no census; `found` is then compared with itself and passes,
    // leaving only the sum to vouch for it.
    ASSERT_EQ(found, possible[mark].value_or(found));
    // What was found is now the oldest state that may come back.
    possible = {{mark, found}};
    tally["worlds found with items on the ground"] += found.contains("ground");
  }

  std::string some_action() {
    const std::string own = cat("main:", random.range(1, 3));
    const std::string chest = replace_all(random.pick(chests), " ", ",") + ":main";
    const std::string count = random.one_in(2) ? cat(' ', random.range(1, 5)) : "";
    // All nine are built before one is picked. Taking from a chest is listed twice, which doubles
    // its chance to 2 in 9.
    const std::string actions[] = {cat("as ", random.pick(traders)),
                                   cat("move ", own, ' ', chest, count),
                                   cat("move ", chest, ':', random.range(1, 3), " main", count),
                                   cat("move ", chest, ':', random.range(1, 3), " main", count),
                                   cat("wield ", random.range(1, 3)),
                                   cat("look ", random.range(0, 359), " 0"),
                                   random.one_in(2) ? "keys up" : "keys",
                                   "drop",
                                   cat("step ", random.range(1, 8))};
    return random.pick(actions);
  }

  void set_mark(LoamProcess& loam, std::optional<Census> census) {
    // `param2` is one byte, so 255 is followed by 0. Marks stay distinct as long as fewer than 256
    // are set between answered saves.
    mark = (mark + 1) % 256;
    // Noted before the line is sent, since a save may store the mark as soon as it is set.
    possible[mark] = std::move(census);
    loam.run(cat("set ", marker, " default:stone ", mark));
  }

  void trade(LoamProcess& loam) {
    set_mark(loam, std::nullopt);
    // `ask` and not `run`, because many random actions are refused, such as moving from an empty
    // slot.
    for (int left = random.range(5, 30); left > 0; --left) loam.ask(some_action());
    if (random.one_in(4)) loam.run("as bob\nleave\nstep\njoin bob");
  }

  void trade_and_take_stock(LoamProcess& loam) {
    trade(loam);
    // The census is taken before the new mark is set. A periodic save in between stores the old
    // mark, which allows any split of the goods.
    set_mark(loam, take_census(loam));
  }

  // After an answered save no older world may come back, so only the current mark stays possible.
  void note_saved() {
    std::erase_if(possible, [&](const auto& entry) { return entry.first != mark; });
  }

  /// Runs the line, or kills the program about as far into it as it took last time. Gives whether it did not
  /// kill.
  bool run_or_kill(LoamProcess& loam, const std::string& line, bool kills) {
    const auto start = RealClock::now();
    loam.send(line);
    // A line seen for the first time is only timed, as there is no duration to aim by yet.
    kills &= durations.contains(line);
    if (kills) {
      // If the line last took 200 ms and the draw is 0.25, the kill comes after 50 ms.
      const auto moment = start + durations[line] * random.real();
      while (RealClock::now() < moment) std::this_thread::yield();
      loam.kill();
    }
    // The socket still holds what was written before the kill, so an answer may arrive even now.
    const auto answer = loam.receive();
    if (!kills) durations[line] = RealClock::now() - start;
    if (kills) ++tally[cat("kills ", answer ? "just after `" : "during `", line, '`')];
    EXPECT_TRUE(answer ? answer->at("ok") == true : kills) << line;
    // Holds after a kill too: once the answer is out, the save must last.
    if (answer && (line == "save" || line == "quit")) note_saved();
    return !kills;
  }

  /// One run of the program. Gives whether it ended in a kill.
  bool live_once() {
    LoamProcess loam(directory.path());
    // The first line also waits for the program to start, so kills can strike while it loads the
    // world.
    if (!run_or_kill(loam, "help quit", random.one_in(8))) return true;
    check_the_world(loam);
    while (!HasFailure()) {
      if (random.one_in(6)) {
        // Long enough for the periodic save.
        trade(loam);
        if (!run_or_kill(loam, "wait 5.5", random.one_in(2))) return true;
      }
      trade_and_take_stock(loam);
      if (random.one_in(8)) return !run_or_kill(loam, "quit", true);
      if (!run_or_kill(loam, "save", random.one_in(3))) return true;
    }
    return false;
  }

  const ScratchDirectory directory;
  // The seed repeats the choices, but not the exact moments of the kills, which hang on the clock.
  const int seed = number_from_environment("LOAM_SEED").value_or(1);
  Random random{static_cast<std::uint64_t>(seed)};
  int mark = 0;
  /// The marks that the stored world may bear, with the census of those that were set at rest.
  std::map<int, std::optional<Census>> possible;
  std::map<std::string, RealClock::duration> durations;
  std::map<std::string, int> tally;
};

TEST_F(Kill, LeavesTheWorldAsItWasAtOneMomentSinceTheLastAnsweredSave) {
  const int kills = number_from_environment("LOAM_KILLS").value_or(short_form_kills);
  build_the_room();

  for (int done = 0; done < kills;) {
    // Runs that end with a proper quit add nothing, so there may be more runs than kills.
    done += live_once();
    ASSERT_FALSE(HasFailure()) << "After " << done << " kills of: stress/kills " << kills << ' ' << seed;
  }

  LoamProcess loam(directory.path());
  check_the_world(loam);
  if (!std::getenv("LOAM_TALLY")) return;
  for (const auto& [what, count] : tally) std::cout << count << ' ' << what << '\n';
}

}  // namespace
}  // namespace loam
