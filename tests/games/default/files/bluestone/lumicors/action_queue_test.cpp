/*
 * Checks the queue that circuit actions wait in: the order within a pass, which waiting action a
 * new one replaces, when passes come, and how the queue outlives a restart or a kill through its
 * file. The first tests drive a bare ActionQueue by hand; the later ones run a whole world and
 * read or alter the saved file between two runs.
 */
#include <fstream>

#include "tests/games/default/files/bluestone/circuit_world.h"

namespace loam {
namespace {

constexpr const char* queue_file = "lumicor_actionqueue";

// Registers four functions that append their own letter, so the string pass returns is the order
// in which the actions ran.
struct CircuitQueue : testing::Test {
  CircuitQueue() {
    for (const char* name : {"a", "b", "c", "d"}) {
      queue.add_function(name, [this](const CircuitAction& action) { ran += action.func; });
    }
  }
  std::string pass(double elapsed = 0.4) {
    queue.run_pass(elapsed);
    return std::exchange(ran, "");
  }

  ActionQueue queue;
  std::string ran;
};

TEST_F(CircuitQueue, RunsByPriorityThenByAgeAndPutsOffTheDelayedAndTheNew) {
  queue.add_function("add", [this](const CircuitAction&) { queue.add_action({.func = "a"}); });
  queue.add_action({.func = "d", .time = 0.1});
  queue.add_action({.func = "a", .priority = 0.5});
  // b, add and c run in the order queued, as their priority is above the 0.5 of a; unknown has no
  // function and is passed over.
  for (const char* name : {"b", "unknown", "add", "c"}) queue.add_action({.func = name});

  // d asks for 0.1 and the pass brings 0.4, yet it is only counted down here. It runs in the next
  // pass, ahead of the a that add queued meanwhile.
  EXPECT_EQ(pass(), "bca");
  EXPECT_EQ(pass(), "da");
  EXPECT_EQ(pass(), "");
}

TEST_F(CircuitQueue, KeepsNothingOffTheMap) {
  queue.add_action({.pos = {-31001, -1, 0}, .func = "a"});
  queue.add_action({.pos = {-31000, -1, 0}, .func = "b"});
  EXPECT_EQ(pass(), "b");
}

TEST_F(CircuitQueue, OrdersAnyPrioritiesStably) {
  std::vector<std::pair<double, int>> expected, order;
  queue.add_function("note", [&](const CircuitAction& run) { order.emplace_back(-run.priority, run.pos.x); });
  for (int n = 0; n < 600; ++n) {
    // Gives negative, zero and positive priorities with many ties: n = 0 gives -1, n = 5 gives
    // 1/85, and one in three gives 0.
    const double priority = (n % 3 - 1) / (1.0 + n * 37 % 101);
    queue.add_action({.pos = {n, 0, 0}, .func = "note", .priority = priority});
    // Negated so that a plain ascending sort puts the highest priority first and, among equals,
    // the lowest n, which was queued first.
    expected.emplace_back(-priority, n);
  }
  pass();
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(order, expected);
}

TEST_F(CircuitQueue, AnActionReplacesTheFirstWithItsKeyAtItsPosition) {
  using enum ReplacementKey;
  const ActionParams east{.link = {1, 0, 0}}, west{.link = {-1, 0, 0}};
  const ActionParams shorter{.rules = rule_presets::floor()};
  // Matching by rules works one way: the shorter set replaces the longer one that contains it, but
  // not the reverse.
  const ActionParams longer{.rules = mergetable(rule_presets::flat(), rule_presets::floor())};
  // c is queued between the two, so cb means that b replaced a and went to the end, and acb that
  // both were kept.
  const struct {
    CircuitAction first, second;
    std::string runs;
  } cases[] = {
      {{.params = east, .owcheck = link}, {.params = east, .owcheck = link}, "cb"},
      {{.params = east, .owcheck = link}, {.params = west, .owcheck = link}, "acb"},
      {{.params = east, .owcheck = link}, {.params = east, .owcheck = change}, "acb"},
      {{.params = east, .owcheck = link}, {.pos = {0, 1, 0}, .params = east, .owcheck = link}, "acb"},
      {{.params = east}, {.params = east}, "acb"},
      {{.params = longer, .owcheck = rules}, {.params = shorter, .owcheck = rules}, "cb"},
      {{.params = shorter, .owcheck = rules}, {.params = longer, .owcheck = rules}, "acb"},
  };
  for (auto [first, second, runs] : cases) {
    first.func = "a";
    second.func = "b";
    queue.add_action(first);
    queue.add_action({.func = "c"});
    queue.add_action(second);
    EXPECT_EQ(pass(), runs);
  }

  // append skips the replacing, so a and b both wait under one key. c then replaces only a, the
  // first; b, with 0.6 still to wait after the pass, is what d replaces.
  queue.append({.func = "a", .owcheck = link});
  queue.append({.func = "b", .time = 1, .owcheck = link});
  queue.add_action({.func = "c", .owcheck = link});
  EXPECT_EQ(pass(), "c");
  queue.add_action({.func = "d", .owcheck = link});
  EXPECT_EQ(pass(), "d");
  EXPECT_THAT(queue.actions(), IsEmpty());
}

TEST(CircuitPasses, BeginAfterTheResumeTimeAndComeSlowerOnAServer) {
  for (const auto& [multiplayer, first, second] : {std::tuple{false, 83, 87}, std::tuple{true, 89, 99}}) {
    // The setting is no number, and passes still begin only after a wait. A CircuitWorld would not
    // do, since it adds a resume time of 0.
    World world({.multiplayer = multiplayer, .settings = {{"lumicor.resumetime", "soon"}}});
    ActionQueue& queue = world.module<Lumicor>().queue;
    int step = 0;
    std::vector<int> passes;
    queue.add_function("tick", [&](const CircuitAction& action) {
      passes.push_back(step);
      // Queues itself again, so every pass leaves its step number: 4 steps apart alone, 10 on a
      // server.
      queue.add_action(action);
    });
    queue.add_action({.func = "tick"});

    for (step = 1; step <= second; ++step) world.step();

    EXPECT_THAT(passes, ElementsAre(first, second));
  }
}

TEST(CircuitQueueFile, AKillLeavesTheQueueOfTheLatestSave) {
  CircuitWorld world;
  world.lumicor().receptor_on({4, 5, 7});
  world.restart();
  world.settle();
  world.lumicor().announce_after(100, {1, 2, 3}, SignalState::on, rule_presets::default_());
  ASSERT_TRUE(world.engine().save());
  world.lumicor().receptor_on({4, 5, 8});

  world.restart_after_kill();

  ASSERT_THAT(world.lumicor().queue.actions(), SizeIs(1));
  EXPECT_EQ(world.lumicor().queue.actions()[0].pos, (NodePos{1, 2, 3}));
  EXPECT_TRUE(std::filesystem::exists(world.directory() / queue_file));
}

TEST(CircuitQueueFile, KeepsEveryActionAndDropsOnlyTheDamagedOnes) {
  CircuitWorld world;
  Lumicor& lumicor = world.lumicor();
  lumicor.announce_after(0.3, {1, 2, 3}, SignalState::on, CircuitRules::grouped({{{1, 0, 0}}, {{0, 0, 1}}}));
  lumicor.receptor_off({4, 5, 6}, CircuitRules{});
  lumicor.receptor_on({4, 5, 7});
  lumicor.changesignal({7, 8, 9}, {}, NodePos{0, 1, 1}, SignalState::on, 3);
  lumicor.on_dignode({0, 1, 0}, world.engine().types.node(circuit_parts::lever, 3));
  std::vector<CircuitAction> pending = lumicor.queue.actions();

  world.restart([&] {
    const auto path = world.directory() / queue_file;
    Value saved = *deserialize(*read_file(path));
    // Both damaged records go behind the good ones: one has text for its priority, the other lacks
    // all but its function. Each costs one warning, and the good actions keep their order.
    Value wrong = saved.items().front();
    wrong.set("priority", "high");
    saved.push_back(wrong);
    saved.push_back(Value::record({{"func", "activate"}}));
    std::ofstream(path) << serialize(saved);
  });

  // Content ids last for one run only.
  pending.back().params.node = world.engine().types.node(circuit_parts::lever, 3);
  EXPECT_EQ(world.lumicor().queue.actions(), pending);
  EXPECT_THAT(world.seen.warnings, ElementsAre(HasSubstr(queue_file), HasSubstr(queue_file)));
}

TEST(CircuitQueueFile, OneThatIsNoListOfActionsIsSetAside) {
  for (const std::string& text : {std::string("return {{pos ="), serialize(Value::record({{"func", "a"}}))}) {
    CircuitWorld world;
    world.restart([&] {
      std::ofstream(world.directory() / queue_file) << text;
      std::ofstream(world.directory() / "lumicor_forceloaded") << serialize(Value::record({{"17", true}}));
    });
    // A second stop and start must not wipe out the text that was set aside.
    world.restart();

    std::vector<std::string> texts;
    for (const auto& file : std::filesystem::directory_iterator(world.directory())) {
      if (file.is_regular_file()) texts.push_back(*read_file(file.path()));
    }
    EXPECT_THAT(texts, Contains(text));
    EXPECT_THAT(world.seen.warnings, ElementsAre(HasSubstr(queue_file)));
    EXPECT_FALSE(std::filesystem::exists(world.directory() / "lumicor_forceloaded"));
  }
}

}  // namespace
}  // namespace loam
