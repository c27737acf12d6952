#include "games/default/files/beds/beds.h"
#include "games/default/files/boats/boats.h"
#include "games/default/files/carts/carts.h"
#include "tests/world.h"

namespace loam {
namespace {

enum class Ride { chair, bed, boat, cart };

std::string_view name_of(Ride ride) {
  constexpr std::string_view names[] = {"chair", "bed", "boat", "cart"};
  return names[static_cast<int>(ride)];
}

constexpr Ride rides[] = {Ride::chair, Ride::bed, Ride::boat, Ride::cart};

/// Around Ann, at night: a chair, a bed, a boat on a pool and a cart on a rail, each within her reach from
/// any of the others.
struct Rides {
  Rides() {
    // Until the armor has been put on, the first time after joining, it would set her walking itself.
    world.wait(1.5);
    world.engine().clock.set_time_of_day(0.9);
    world.set(chair, "kesh_furniture:default_wood_chair");
    world.set(bed, "beds:bed", 2);
    world.fill({{1, -1, -1}, {3, -1, 1}}, "default:stone");
    world.fill({{1, 0, -1}, {3, 0, 1}}, "default:water_source");
    boat = world.engine().objects.add_entity({2, 0.5, 0}, boat_name);
    world.fill({{-1, 1, -1}, {-1, 1, 1}}, "carts:rail");
    cart = world.engine().objects.add_entity({-1, 1, 0}, cart_name);
  }

  void get_on(Ride ride) {
    switch (ride) {
      case Ride::chair:
        return ann.rightclick(chair);
      case Ride::bed:
        return ann.rightclick(bed);
      case Ride::boat:
        return ann.rightclick(boat);
      case Ride::cart:
        return ann.rightclick(cart);
    }
  }
  /// The same right click that got her on.
  void get_off(Ride ride) { get_on(ride); }

  bool is_on(Ride ride) const {
    const bool is_held_still = ann.movement_factors() == MovementFactors{0, 0, 0};
    switch (ride) {
      case Ride::chair:
        return is_held_still && ann.animation().name == "sit";
      case Ride::bed:
        return is_held_still && world.module<Beds>().sleepers.contains("ann");
      case Ride::boat:
        return ann.parent() == boat && boat.children() == std::vector<ObjectRef>{ann};
      case Ride::cart:
        return ann.parent() == cart && cart.children() == std::vector<ObjectRef>{ann};
    }
    return false;
  }
  bool is_free() const {
    return !ann.parent() && !world.module<PlayerApi>().player_attached["ann"] &&
           ann.movement_factors() == MovementFactors{} && ann.eye_offset() == EyeOffset{} &&
           !world.module<Beds>().sleepers.contains("ann");
  }
  /// On open floor, away from everything, once the boat has set her ashore.
  bool walks() {
    world.wait(0.2);
    ann.set_pos({0, 0.5, -6});
    ann.look(180, 0);
    ann.keys({.up = true});
    world.wait(1);
    ann.keys({});
    return ann.pos().z < -7;
  }

  static constexpr NodePos chair{0, 1, 1}, bed{0, 1, -2};
  World world{{.multiplayer = true}};
  TestPlayer ann = world.join("ann");
  ObjectRef boat, cart;
};

TEST(Seating, GettingOnAnythingGetsThePlayerOffWhatTheyWereOnButACartLeavesSeatsAndBedsAlone) {
  for (const Ride first : rides) {
    for (const Ride second : rides) {
      if (first == second) continue;
      Rides here;
      const std::string trip = cat(name_of(first), " then ", name_of(second));
      here.get_on(first);
      ASSERT_TRUE(here.is_on(first)) << trip;

      if (second == Ride::cart && first != Ride::boat) {
        here.get_on(second);
        EXPECT_TRUE(here.is_on(first)) << trip;
        EXPECT_TRUE(here.cart.children().empty()) << trip;
        here.get_off(first);
        EXPECT_TRUE(here.is_free()) << trip;
        continue;
      }
      here.get_on(second);
      EXPECT_FALSE(here.is_on(first)) << trip;
      // A right click on a seat only stands up whoever sits, lies or rides.
      if (second != Ride::chair) {
        EXPECT_TRUE(here.is_on(second)) << trip;
        here.get_off(second);
      }
      EXPECT_TRUE(here.is_free()) << trip;
      EXPECT_TRUE(here.walks()) << trip;
    }
  }
}

TEST(Seating, WhoeverDiesOnSomethingIsOffItAndWalksAfterRespawning) {
  for (const Ride ride : rides) {
    Rides here;
    here.get_on(ride);
    here.ann.set_hp(0);
    EXPECT_FALSE(here.is_on(ride)) << name_of(ride);
    ASSERT_TRUE(here.ann.client().respawn());
    EXPECT_TRUE(here.is_free()) << name_of(ride);
    EXPECT_TRUE(here.walks()) << name_of(ride);
  }
}

}  // namespace
}  // namespace loam
