/*
 * Follows entities as they are put away when no player is near, saved, and brought back. The first
 * tests do so through a whole world, moving a player between two distant places or restarting the
 * engine. Those on EntityRows drive the store directly over an in-memory database, where a save
 * can be broken off and a second store shows what has really been written.
 */
#include "engine/objects/entity_store.h"

#include "tests/engine/objects/probe.h"

namespace loam {
namespace {

constexpr Vec3 home{0, 0.5, 0}, far_away{500, 0.5, 0};

std::vector<std::string> probe_texts(const World& world) {
  std::vector<std::string> texts;
  for (ObjectRef probe : world.entities("test:probe")) texts.push_back(probe.entity<Probe>()->text);
  return texts;
}

void travel(World& world, Player player, Vec3 pos) {
  player.set_pos(pos);
  // Without gravity the player stays at the given place during the wait, in which entities left
  // behind are put away and those nearby brought back.
  player.set_movement_factors({.gravity = 0});
  world.wait(3);
}

TEST(StoredEntities, RestWhileNobodyIsNearAndComeBackAsTheyWere) {
  World world(probe_world());
  const TestPlayer ann = world.join("ann");
  const ObjectRef probe = add_probe(world, {1, 2, 3}, "lasting");
  add_probe(world, {1, 2, 3}, "fleeting");
  probe.set_yaw(1.5);
  probe.set_hp(7);
  EXPECT_EQ(probe.entity<Probe>()->saves, 1);

  travel(world, ann, far_away);
  EXPECT_FALSE(probe);
  world.wait(10);
  travel(world, ann, home);

  ASSERT_THAT(probe_texts(world), ElementsAre("lasting"));
  const ObjectRef back = world.entities("test:probe")[0];
  EXPECT_EQ(back.pos(), (Vec3{1, 2, 3}));
  EXPECT_EQ(back.yaw(), 1.5);
  EXPECT_EQ(back.hp(), 7);
  // The time away covers the wait of 10 seconds and some part of the two journeys of 3 each, so it
  // lies between 10 and 16.
  EXPECT_NEAR(back.entity<Probe>()->seconds_unloaded, 13, 3);
  EXPECT_EQ(back.entity<Probe>()->saves, 0);
}

TEST(StoredEntities, OneAddedWhereNobodyIsWaitsThere) {
  World world(probe_world());
  world.set({500, 0, 0}, "test:floor");
  const ObjectRef probe = add_probe(world, far_away, "waiting");
  ASSERT_TRUE(probe);
  world.step();
  // The handle was valid when the probe was added; the first step finds nobody near and puts the
  // entity away, which ends the handle but not the entity.
  EXPECT_FALSE(probe);

  world.restart();
  travel(world, world.join("ann"), far_away);
  EXPECT_THAT(probe_texts(world), ElementsAre("waiting"));
}

TEST(StoredEntities, OneOfAnUnknownTypeIsInertAndOutlastsItsModulesAbsence) {
  bool registered = true;
  World world({.with_modules = false, .load = [&](Game& game) {
                 if (registered) register_probe(game.builtin);
               }});
  world.join("ann");
  add_probe(world, {1, 2, 3}, "removed");
  add_probe(world, {1, 2, 3}, "kept");

  // The change is made between shutdown and loading, so the load function above runs again and
  // sees the new value.
  world.restart([&] { registered = false; });
  world.join("ann");
  world.step();
  const std::vector<ObjectRef> unknown = world.entities("test:probe");
  ASSERT_THAT(unknown, SizeIs(2));
  // The object is still listed under its type's name but has no entity behind it, so probe_texts,
  // which dereferences that, must not be used here.
  EXPECT_EQ(unknown[0].entity(), nullptr);
  unknown[0].remove();

  world.restart([&] { registered = true; });
  world.join("ann");
  EXPECT_THAT(probe_texts(world), ElementsAre("kept"));
}

TEST(StoredEntities, ClearingTakesThoseThatRestToo) {
  World world(probe_world());
  const TestPlayer ann = world.join("ann");
  add_probe(world, home, "stored");
  travel(world, ann, far_away);
  ASSERT_TRUE(world.engine().save());
  add_probe(world, far_away, "active");

  // One entity rests in storage and the other is active, so both ways of being kept have to be
  // cleared.
  world.engine().objects.clear(Objects::Clearing::quick);
  EXPECT_THAT(probe_texts(world), IsEmpty());
  travel(world, ann, home);
  EXPECT_THAT(probe_texts(world), IsEmpty());
}

class EntityRows : public testing::Test {
 protected:
  void save(const std::vector<StoredEntity>& active, double game_time, bool succeeds = true) {
    Database::Transaction transaction(*database);
    store.write_changes(transaction, active, game_time);
    // Leaving here destroys the transaction without a commit, and the store is not told of
    // success, so it must still regard its changes as unsaved.
    if (!succeeds) return;
    transaction.commit();
    store.changes_saved();
  }
  // A fresh store knows only what was committed to the database, as after a sudden end of the
  // process.
  std::vector<StoredEntity> after_a_kill(BlockPos block) { return EntityStore(*database, log).take(block); }

  const BlockPos here{0, 0, 0}, there{1, 0, 0};
  const StoredEntity entity_here{.name = "test:probe", .pos = {1, 1, 1}};
  const StoredEntity entity_there{.name = "test:probe", .pos = {17, 1, 1}};
  std::vector<std::string> logged;
  Log log{[this](LogLevel, std::string_view line) { logged.emplace_back(line); }};
  std::unique_ptr<Database> database = Database::in_memory();
  EntityStore store{*database, log};
};

TEST_F(EntityRows, AWandererIsInExactlyOneRowAfterEverySave) {
  save({entity_here}, 5);
  EXPECT_THAT(store.take(here), IsEmpty());

  save({entity_there}, 10, false);
  EXPECT_THAT(after_a_kill(here), SizeIs(1));
  EXPECT_THAT(after_a_kill(there), IsEmpty());

  // Both rows change in one transaction: the old one goes as the new one comes. The failed save
  // before must not have made the store forget the old row.
  save({entity_there}, 15);
  EXPECT_THAT(after_a_kill(here), IsEmpty());
  ASSERT_THAT(after_a_kill(there), SizeIs(1));
  EXPECT_EQ(after_a_kill(there)[0].stored_at, 15);

  save({}, 20);
  EXPECT_THAT(database->blocks(BlockTable::objects), IsEmpty());
}

TEST_F(EntityRows, OneInWhichNothingHappenedIsNotWrittenAgain) {
  save({entity_here}, 5);
  const auto written = database->read(BlockTable::objects, here);
  save({entity_here}, 10);
  // The second save has a later game time, so a row written again would differ even though the
  // entity is the same.
  EXPECT_EQ(database->read(BlockTable::objects, here), written);
}

TEST_F(EntityRows, ADamagedOneIsReportedOnceAndLeftAloneWhileNewcomersAreKept) {
  Database::Transaction damage(*database);
  damage.write(BlockTable::objects, here, "rubbish");
  damage.commit();

  EXPECT_THAT(store.take(here), IsEmpty());
  save({entity_here}, 5);
  save({entity_here}, 10);
  EXPECT_THAT(logged, ElementsAre(HasSubstr("damaged")));
  EXPECT_EQ(database->read(BlockTable::objects, here), "rubbish");
  // The newcomer belongs in the damaged block, but its row must stay untouched, so it is stored in
  // the block above.
  EXPECT_THAT(after_a_kill({0, 1, 0}), SizeIs(1));
}

}  // namespace
}  // namespace loam
