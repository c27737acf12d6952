/*
 * Dresses a player in armour pieces and checks the ratings, the bar, the wear and the drops that
 * follow. Pieces travel from the hand to a shared list named after Ann, and damage is made by
 * lowering her health directly.
 */
#include "games/default/files/armorix/armorix.h"

#include "tests/world.h"

namespace loam {
namespace {

SlotAddress armor_slot(std::optional<int> slot = {}) {
  return {SlotAddress::Shared{"ann_armor"}, "armor", slot};
}

// The address has no slot number, so the armour list itself picks the slot of each piece. The list
// is always Ann's, whoever `player` is.
void wear(TestPlayer player, const std::vector<std::string>& pieces) {
  for (const std::string& piece : pieces) {
    player.hold(cat("armorix:", piece));
    player.move(own_slot("main", 0), armor_slot());
  }
}

TEST(Armor, PiecesAddUpAndAFullSetCountsMoreButNeverHeals) {
  // In these rows the bar is three tenths of the points missing from 100, at most 20: a rating of
  // 60 gives 40 * 0.3 = 12, and 18 gives 20. The full diamond set stops at 1 and does not reach
  // zero.
  const struct {
    std::vector<std::string> pieces;
    int fleshy, level, bar;
  } cases[] = {
      {{"helmet_diamond", "chestplate_steel"}, 60, 2, 12},
      {{"helmet_steel", "chestplate_steel", "leggings_steel", "boots_leather"}, 50, 2, 15},
      {{"helmet_gold", "chestplate_gold", "leggings_gold", "boots_gold"}, 18, 4, 20},
      {{"helmet_diamond", "chestplate_diamond", "leggings_diamond", "boots_diamond"}, 1, 5, 20},
  };
  for (const auto& row : cases) {
    World world;
    auto ann = world.join("ann");
    wear(ann, row.pieces);

    // The outer parentheses keep the commas within the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(ann.armor_groups(), (Groups{{"fleshy", row.fleshy}, {"level", row.level}})) << row.pieces[0];
    EXPECT_EQ(ann.hud("armor").value().number, row.bar);
    EXPECT_THAT(ann.properties().textures.at(1), StartsWith(cat("armorix_", row.pieces[0], ".png^")));
  }
}

TEST(Armor, WithoutDamageThereIsNoBarButPiecesStillProtect) {
  World world({.settings = {{"enable_damage", "false"}}});
  auto ann = world.join("ann");
  world.wait(1);
  EXPECT_EQ(ann.armor_groups(), (Groups{{"fleshy", 100}}));

  wear(ann, {"helmet_leather"});
  EXPECT_EQ(ann.armor_groups(), (Groups{{"fleshy", 95}, {"level", 0}}));
  EXPECT_FALSE(ann.hud("armor"));
}

TEST(Armor, EachSlotTakesItsOwnPieceAndOnlyFromItsOwner) {
  World world({.multiplayer = true});
  auto ann = world.join("ann");
  auto bob = world.join("bob");
  wear(ann, {"boots_steel"});
  ann.hold("armorix:helmet_steel");

  EXPECT_FALSE(ann.client().move(own_slot("main", 0), armor_slot(1)));
  // The boots lie in slot 3, so this also covers moves within the list.
  EXPECT_FALSE(ann.client().move(armor_slot(3), armor_slot(2)));
  EXPECT_FALSE(bob.client().move(armor_slot(3), own_slot("main")));
}

TEST(Armor, APieceWearsWithEveryHitAcrossARestartUntilItBreaks) {
  World world;
  auto ann = world.join("ann");
  wear(ann, {"helmet_diamond"});
  // Health is refilled after each hit, so that a long row of hits does not kill her.
  const auto hit = [&ann] {
    ann.set_hp(ann.hp() - 1);
    ann.set_hp(player_max_hp);
  };
  // The helmet survives 87 hits and breaks at the 88th, after the restart, which needs the wear of
  // the first 87 to be kept.
  for (int hits = 0; hits < 87; ++hits) hit();

  world.restart();
  ann = world.join("ann");
  world.wait(1);
  EXPECT_EQ(ann.armor_groups().rating("fleshy"), 80);
  hit();

  EXPECT_THAT(ann.chat(), ElementsAre("Your Diamond Helmet got destroyed!"));
  EXPECT_EQ(ann.armor_groups().rating("fleshy"), 100);
}

TEST(Armor, HealingPiecesShrugOffSomeHitsAndWearAllTheSame) {
  for (const bool is_wearing_gold : {false, true}) {
    World world;
    auto ann = world.join("ann");
    if (is_wearing_gold) wear(ann, {"helmet_gold", "chestplate_gold", "leggings_gold", "boots_gold"});
    int shrugged_off = 0;
    for (int hits = 0; hits < 100; ++hits) {
      ann.set_hp(player_max_hp - 1);
      // Full health right after a loss of one point means that the hit was undone.
      if (ann.hp() == player_max_hp) ++shrugged_off;
      ann.set_hp(player_max_hp);
    }

    if (!is_wearing_gold) {
      EXPECT_EQ(shrugged_off, 0);
      continue;
    }
    EXPECT_GT(shrugged_off, 25);
    EXPECT_LT(shrugged_off, 55);
    // Each piece wears by 500 a hit, whether the hit was shrugged off or not.
    for (int slot = 0; slot < 4; ++slot)
      EXPECT_EQ(world.module<Armor>().get_armor_inventory(ann)->stack("armor", slot).wear(), 100 * 500);
  }
}

TEST(Armor, NoPieceShrugsOffAKill) {
  World world;
  auto ann = world.join("ann");
  for (int kills = 0; kills < 10; ++kills) {
    // Worn anew in each round, because death drops the armour. Several kills are tried since one
    // could get through by luck.
    wear(ann, {"helmet_diamond", "chestplate_diamond", "leggings_diamond", "boots_diamond"});
    ASSERT_GT(world.module<Armor>().def[ann.name()].heal, 50);

    EXPECT_THAT(ann.say("/kill"), testing::EndsWith("ann has been killed."));
    EXPECT_EQ(ann.hp(), 0);
    ASSERT_TRUE(ann.client().respawn());
  }
}

TEST(Armor, PiecesInTheOldListAreWornAndDeathDropsThem) {
  World world;
  // Has to be registered before Ann joins, so that the piece is in her own list when the armour is
  // set up.
  world.builtin().register_on_newplayer(
      [&](Player player) { player.inventory().set_list("armor", {world.stack("armorix:helmet_leather")}); });

  auto ann = world.join("ann");
  EXPECT_EQ(ann.inventory().size("armor"), 0);
  ann.set_hp(0);

  EXPECT_EQ(world.dropped("armorix:helmet_leather"), 1);
  EXPECT_TRUE(world.module<Armor>().get_armor_inventory(ann)->is_empty("armor"));
}

}  // namespace
}  // namespace loam
