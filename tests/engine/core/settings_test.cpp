/*
 * Checks how settings combine the file, the defaults and the overrides that last for one run.
 * Reading sees all three sources, whereas saving writes only what the file held or what was set.
 * Watchers are told when the value they would read may have changed, and input that would corrupt
 * the file is turned away.
 */
#include "engine/core/settings.h"

#include "tests/scratch_directory.h"
#include "tests/world.h"

namespace loam {
namespace {

TEST(Settings, SavingKeepsCommentsAndLeavesOutOverridesAndDefaults) {
  const ScratchDirectory directory;
  // A line is split at its first equals sign, so motd has the value "a = b".
  ASSERT_TRUE(write_file(directory / "conf", "# mine\nspeed=1\nfire = off\nmotd = a = b"));
  Settings settings(directory / "conf");
  settings.set_default("range", "3");
  settings.override_for_run("fire", "YES");
  settings.override_for_run("speed", "5");
  // Setting a value replaces an earlier override of the same name, so speed reads 2 and not 5, and
  // 2 is also what gets saved.
  settings.set("speed", "2");
  settings.set("name", "ann");

  EXPECT_EQ(settings.flag("fire"), true);
  EXPECT_EQ(settings.flag("motd"), std::nullopt);
  EXPECT_EQ(settings.number("speed"), 2);
  EXPECT_EQ(settings.number("range"), 3);
  ASSERT_TRUE(settings.save());
  // Changed lines keep their place and new names go to the end. The override of fire is not
  // written, so the file still says off, and the default for range does not appear.
  EXPECT_EQ(read_file(directory / "conf"), "# mine\nspeed = 2\nfire = off\nmotd = a = b\nname = ann\n");
}

TEST(Settings, AWatchedNumberFollowsEveryChangeAndFallsBackToItsDefault) {
  const ScratchDirectory directory;
  Settings settings(directory / "conf");
  settings.set_default("gravity", "9.81");
  std::vector<double> seen;
  // The callback dereferences the number without a check, which relies on the default standing in
  // for text that is not a number.
  settings.watch("gravity", [&] { seen.push_back(*settings.number("gravity")); });

  settings.set("gravity", "5");
  settings.set("gravity", "heavy");
  settings.override_for_run("gravity", "2");
  settings.set("speed", "3");
  settings.set("gravity", "5");
  settings.override_for_run("gravity", "heavy");

  // The first 9.81 comes from the moment of watching. Both "heavy" values fall back to 9.81,
  // setting speed notifies nobody, and the second 5 displaces the override of 2.
  EXPECT_THAT(seen, ElementsAre(9.81, 5, 9.81, 2, 5, 9.81));
}

TEST(Settings, WhatWouldBreakTheFileIsRefused) {
  const ScratchDirectory directory;
  Settings settings(directory / "conf");
  for (const char* name : {"", "a b", "a=b", "#a", "a\nb"}) EXPECT_FALSE(settings.set(name, "1")) << name;
  // Written as it stands, the line break would start a second setting called name.
  EXPECT_FALSE(settings.set("motd", "hello\nname = eve"));
  EXPECT_FALSE(settings.get("motd"));

  ASSERT_TRUE(write_file(directory / "conf", "no equals sign\n"));
  EXPECT_THROW(Settings(directory / "conf"), Error);
}

}  // namespace
}  // namespace loam
