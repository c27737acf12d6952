/*
 * Sends a player's requests, such as clicks, digs, moves and chat, through the client and checks
 * which are carried out and with what reason the others are refused. A dig has two halves,
 * start_dig and finish_dig, with game time passing between them, and the second half checks again
 * what the first found. Requests made through client() return an outcome to inspect, while the
 * test player's own helpers are used where the request should simply work.
 */
#include "tests/engine/server/playground.h"

namespace loam {
namespace {

constexpr NodePos near{1, 1, 0};

PointedThing top_of(NodePos pos) { return PointedThing::at_node(pos, pos.above()); }

void add_tools(Builtin& builtin) {
  builtin.register_node("test:rock", {.groups = {{"cracky", 1}}});
  builtin.register_node("test:clay", {.groups = {{"crumbly", 1}}});
  builtin.register_tool("test:pick",
                        {.tool_capabilities = ToolCapabilities{.groupcaps = {{"cracky", {0.5}, 10, 0}}}});
  // The hand's abilities are replaced as a whole: it digs clay in 1 second and rock not at all.
  // The pick digs rock in 0.5 seconds and has no entry for clay.
  builtin.override_item("", [](ItemDef& hand) {
    hand.tool_capabilities = ToolCapabilities{.groupcaps = {{"crumbly", {1.0}, 0, 0}}};
  });
}

struct Dummy : Entity {
  bool on_punch(const Punch& punch) override {
    // The time is read without a check, so this entity can only take punches that carry one.
    pause = *punch.time_from_last_punch;
    return true;
  }
  void on_rightclick(Player) override { object.remove(); }
  double pause = 0;
};

TEST(Client, OnlyWhatCanBePointedAtWithinReachIsATarget) {
  World world(playground([](Builtin& builtin) {
    builtin.register_node("test:water",
                          {.pointable = false, .liquid = {LiquidType::source, "test:water", "test:water"}});
    builtin.register_craftitem("test:cup", {.liquids_pointable = true});
  }));
  const auto ann = world.join("ann");
  world.set(near, "test:water");
  world.set({9, 2, 0}, "test:block");

  const std::pair<PointedThing, std::string> cases[] = {
      {top_of({9, 2, 0}), "(9,2,0) is 8.5 nodes away; your reach is 4"},
      {top_of({0, 3, 0}), "only air"},
      {top_of(near), "only test:water"},
      {top_of({40000, 0, 0}), "off the map"},
      {PointedThing::at_node({0, 0, 0}, {50, 0, 0}), "no face"},
      {PointedThing::at_object(ann), "yourself"},
      {PointedThing::at_object({}), "no such object"},
  };
  for (const auto& [pointed, reason] : cases) {
    EXPECT_THAT(refusal(ann.client().click(pointed)), HasSubstr(reason));
    EXPECT_THAT(refusal(ann.client().rightclick(pointed)), HasSubstr(reason));
  }
  // Water is no target for the empty hand but becomes one for an item with liquids_pointable.
  ann.hold("test:cup");
  ann.click(near);
}

TEST(Client, TheDeadTheUnprivilegedAndTheDepartedDoNothing) {
  World world(playground());
  const auto dead = world.join("dead"), barred = world.join("barred"), gone = world.join("gone");
  world.set(near, "test:block");
  dead.set_hp(0);
  world.engine().accounts.set_privileges("barred", {});
  gone.leave();

  for (const TestPlayer& player : {dead, barred, gone}) {
    // With a block in hand and another in reach, each request would have something to act on, so
    // the refusals come from the state of the player.
    player.hold("test:block");
    EXPECT_FALSE(player.client().dig(near));
    EXPECT_FALSE(player.client().click(top_of(near)));
    EXPECT_FALSE(player.client().rightclick(top_of(near)));
    EXPECT_FALSE(player.client().drop());
    EXPECT_FALSE(player.client().move(own_slot("main", 0), own_slot("main", 1)));
  }
}

TEST(Client, ADigTakesTheToolsTimeOrElseTheHands) {
  World world(playground(add_tools));
  const auto ann = world.join("ann");
  world.set(near, "test:rock");
  EXPECT_EQ(refusal(ann.client().dig(near)), "your hand cannot dig test:rock");

  ann.hold("test:pick");
  ann.dig(near);
  EXPECT_NEAR(world.engine().clock.game_time(), 0.5, 1e-6);
  world.set(near, "test:clay");
  ann.dig(near);
  // The pick cannot dig clay, so the hand's 1 second applies although the pick is held: 0.5 + 1 =
  // 1.5.
  EXPECT_NEAR(world.engine().clock.game_time(), 1.5, 1e-6);
  EXPECT_EQ(world.node_name(near), "air");
  EXPECT_FALSE(ann.controls().dig);
}

TEST(Client, ADigCannotBeHurriedOrCarriedOverButSurvivesAPickup) {
  World world(playground(add_tools));
  const auto ann = world.join("ann");
  const auto dig_while = [&](const std::function<void()>& meanwhile) {
    world.set(near, "test:clay");
    EXPECT_TRUE(ann.client().start_dig(near));
    // Asking too early is refused but does not end the dig, or the first case below could not
    // succeed after the wait.
    EXPECT_THAT(refusal(ann.client().finish_dig()), HasSubstr("not finished"));
    meanwhile();
    world.wait(1);
    return refusal(ann.client().finish_dig());
  };

  // An apple put in the hand midway leaves the dig valid. Another node in the place, another
  // wielded slot or too great a distance ends it.
  EXPECT_EQ(dig_while([&] { ann.hold("test:apple"); }), "");
  EXPECT_THAT(dig_while([&] { world.set(near, "test:rock"); }), HasSubstr("changed"));
  EXPECT_THAT(dig_while([&] { ann.client().wield(1); }), HasSubstr("tool changed"));
  EXPECT_THAT(dig_while([&] { ann.set_pos({10, 0.5, 0}); }), HasSubstr("your reach"));
}

TEST(Client, PlacingAndDiggingAreHeardUnlessRefused) {
  World world(playground());
  const auto ann = world.join("ann");
  ann.place("test:block", near);
  ann.dig(near);
  world.set(near, "test:block");
  // From here on everything is protected. The second place and dig add no sound, so the list holds
  // the first pair alone.
  world.engine().protection.is_protected = [](NodePos, std::string_view) { return true; };
  ann.place("test:block", near.above());
  ann.dig(near);

  EXPECT_THAT(world.seen.sound_names(), ElementsAre("thud", "crack"));
}

TEST(Client, APunchKnowsTheTimeSinceTheLastOne) {
  World world(playground([](Builtin& builtin) { builtin.register_entity<Dummy>("test:dummy", {}); }));
  const auto ann = world.join("ann");
  const ObjectRef dummy = world.engine().objects.add_entity({2, 1, 0}, "test:dummy");

  ann.click(dummy);
  // Before the first punch there is no earlier one to count from, and the time must come out long
  // rather than as zero.
  EXPECT_GT(dummy.entity<Dummy>()->pause, 10);
  world.wait(0.25);
  ann.click(dummy);
  EXPECT_NEAR(dummy.entity<Dummy>()->pause, 0.25, 1e-6);
  ann.rightclick(dummy);
  EXPECT_FALSE(dummy);
}

TEST(Client, ChatNeedsShoutAndIsOneBoundedLine) {
  World world(playground());
  const auto ann = world.join("ann"), bob = world.join("bob");
  ann.say("hello");
  // A line break could pass off the rest of the text as a line by someone else, so the whole
  // message is refused, not cut.
  EXPECT_FALSE(ann.client().say("a\n<admin> b"));
  EXPECT_FALSE(ann.client().say(std::string(5000, 'a')));
  world.engine().accounts.set_privileges("ann", {"interact"});
  EXPECT_THAT(ann.say("again"), HasSubstr("shout"));

  EXPECT_THAT(bob.chat(), ElementsAre("<ann> hello"));
}

TEST(Client, ARequestThatMovesAnotherPlayerBringsTheLandThereAtOnce) {
  World world(playground());
  const auto ann = world.join("ann"), bob = world.join("bob");
  // This replaces the whole list, so the two usual privileges have to be named again.
  world.engine().accounts.set_privileges("ann", {"interact", "shout", "teleport", "bring"});
  const NodePos far{500, 2, -7};
  ASSERT_FALSE(world.engine().map.is_loaded(far));

  ann.say("/teleport bob 500,2,-7");

  // No step has run since the command, so the land was loaded by the request itself.
  EXPECT_TRUE(world.engine().map.is_loaded(far));
  EXPECT_EQ(round_to_node(bob.pos()), far);
}

}  // namespace
}  // namespace loam
