/*
 * Registers the potions as drinkable items, with the recipes that brew them and aliases from the
 * older names. The constructor turns each table row into a PotionDef, and register_potion() gives
 * that item a use handler that calls drink(). A drink shows particles, starts the potion's effect
 * through Effectra, takes one potion from the stack and ends in return_empty_bottle(), whose
 * result is the stack for the hand. The basename ties it together: the item name, the effect type
 * and both image names are built from it.
 */
#include "games/default/files/player/elixo/elixo.h"

namespace loam {
namespace {

constexpr const char* bottle = "vessels:glass_bottle";

// One row of the table below. The basename must match the names used in old_names and in the
// recipes, because those are joined to "elixo:" as plain text.
struct Potion {
  const char *basename, *contentstring;
  double duration;
  const char* longdesc;
};

// The duration is handed to the effect as it stands. For the two healing potions it counts
// repetitions: "regen" with 10 gives 1 HP ten times, 2 seconds apart, so it runs for 20 seconds
// and heals 10 HP. The neutralizers have 0, as they end effects and have no length of their own.
constexpr Potion potions[] = {
    {"speedplus", "Running Potion", 30, "Drinking it will make you run faster for 30 seconds."},
    {"speedminus", "Slug Potion", 30, "Drinking it will make you walk slower for 30 seconds."},
    {"speedreset", "Speed Neutralizer", 0, "Drinking it will stop all speed effects you may currently have."},
    {"breath", "Air Potion", 30, "Drinking it gives you breath underwater for 30 seconds."},
    {"regen", "Weak Healing Potion", 10,
     "Drinking it makes you regenerate health. Every 2 seconds, you get 1 HP, 10 times in total."},
    {"regen2", "Strong Healing Potion", 10,
     "Drinking it makes you regenerate health quickly. Every second you get 2 HP, 10 times in total."},
    {"grav0", "Non-Gravity Potion", 20,
     "When you drink this potion, gravity stops affecting you, as if you were in space. The effect lasts for "
     "20 seconds."},
    {"gravreset", "Gravity Neutralizer", 0, "Drinking it will stop all gravity effects you currently have."},
    {"jumpplus", "High Jumping Potion", 30, "Drinking it will make you jump higher for 30 seconds."},
    {"jumpminus", "Low Jumping Potion", 30, "Drinking it will make you jump lower for 30 seconds."},
    {"jumpreset", "Jump Neutralizer", 0, "Drinking it will stop all jumping effects you may currently have."},
    {"mole", "Mole Potion", 18,
     "Drinking it will start an effect which will magically attempt to mine any two blocks in front of you "
     "horizontally, as if you were using a steel pickaxe on them. The effect lasts for 18 seconds."},
};

/// The names of an older package, and the potions that they stand for.
constexpr std::pair<std::string_view, std::string_view> old_names[] = {
    {"antigravity", "grav0"},   {"antigravityii", "gravreset"}, {"speed", "speedminus"},
    {"speedii", "speedplus"},   {"inversion", "speedreset"},    {"confusion", "breath"},
    {"whatwillthisdo", "mole"}, {"instanthealth", "regen"},     {"instanthealthii", "regen2"},
    {"regen", "regen"},         {"regenii", "regen2"},          {"harming", "gravreset"},
    {"harmingii", "gravreset"},
};

}  // namespace

// Flowers and Farming are not read here. Asking for them means that both must exist before the
// potions do, and the recipes use items whose names begin with "flowers:" and "farming:".
Elixo::Elixo(Builtin& builtin, Effectra& effectra, const Flowers&, const Farming&)
    : Services(builtin), effectra_(effectra) {
  register_effect_types();
  for (const Potion& potion : potions) {
    // The effect type has no colon in its name: the item "elixo:speedplus" applies the effect type
    // "elixospeedplus".
    register_potion({potion.basename, potion.contentstring, cat("elixo", potion.basename), potion.duration,
                     potion.longdesc});
  }
  register_recipes();
  // Several old names may lead to one potion: "potionspack:instanthealth" and "potionspack:regen"
  // both become "elixo:regen".
  for (const auto& [old_name, potion] : old_names)
    builtin.register_alias(cat("potionspack:", old_name), cat("elixo:", potion));
}

// The handler keeps its own copy of the potion, since the constructor passes a temporary that is
// gone after the call. It also keeps a pointer to this object, which must therefore stay where it
// is for as long as the item can be used.
void Elixo::register_potion(const PotionDef& potion) {
  const std::string image = cat("elixo_", potion.basename, ".png");
  // The colon in front is only for registration; recipes and aliases name the item without it.
  builtin.register_craftitem(
      cat(":elixo:", potion.basename),
      {
          .description = cat("Glass Bottle (", potion.contentstring, ')'),
          .groups = {{"vessel", 1}},
          .inventory_image = image,
          .wield_image = image,
          .on_use = [this, potion](const Use& use) { return drink(potion, use); },
          .extensions = {ItemHelp{potion.longdesc, "Hold it in your hand, then left-click to drink it."}},
      });
}

void Elixo::register_recipes() {
  const auto brew = [this](std::string_view potion, std::vector<std::string> inputs) {
    recipes.add_shapeless({cat("elixo:", potion), std::move(inputs)});
  };
  const char* const reed = "default:papyrus";
  const char* const wire = "lumicors:wire_00000000_off";
  // Eight reeds and the bottle make nine inputs, as many as a grid of three by three holds.
  brew("breath", {reed, reed, reed, reed, reed, reed, reed, reed, bottle});
  brew("speedminus", {"default:dry_grass", "default:ice", bottle});
  // A recipe that starts from a finished potion lists no bottle, as the potion brings its own.
  brew("speedreset", {"elixo:speedplus", "elixo:speedminus"});
  brew("jumpreset", {"elixo:jumpplus", "elixo:jumpminus"});
  brew("speedplus",
       {"default:pine_sapling", "default:cactus", "flowers:oxeye_daisy", "default:junglegrass", bottle});
  brew("jumpplus", {"flowers:tulip", "default:grass", wire, wire, bottle});
  brew("grav0", {wire, bottle});
  brew("gravreset", {"elixo:grav0", "default:steel_ingot"});
  brew("mole", {"default:pick_steel", "default:shovel_steel", bottle});
  brew("regen2", {"default:gold_ingot", "farming:flour", "elixo:regen"});
  brew("jumpminus",
       {"default:leaves", "default:jungleleaves", "default:steel_ingot", "flowers:oxeye_daisy", bottle});
  brew("regen", {"default:cactus", "farming:flour", "flowers:mushroom_brown", bottle});
}

// The use is taken by value, so that its stack can be changed here and handed back.
ItemStack Elixo::drink(const PotionDef& potion, Use use) {
  // The burst appears in front of the face of the node pointed at, or at the player's eyes when no
  // node is pointed at.
  effects.add_particles({
      .amount = 30,
      .time = 0.1,
      .pos = {use.pointed.is_node() ? use.pointed.above.centre() : use.user.eye_pos()},
      .velocity = {{-1, 1, -1}, {1, 2, 1}},
      .acceleration = {{0, -5, 0}, {0, -9, 0}},
      .life = {1, 3},
      .size = {1, 2},
      .texture = cat("elixo_", potion.basename, "_particle.png"),
  });
  if (!potion.effect_type.empty()) effectra_.apply_effect_type(potion.effect_type, potion.duration, use.user);
  // The potion has to be taken before the bottle is given back, because return_empty_bottle()
  // decides by whether the stack is empty.
  use.stack.take();
  return return_empty_bottle(use.user, use.stack);
}

ItemStack Elixo::return_empty_bottle(Player user, ItemStack stack) {
  // After the last potion the bottle takes its place in the hand. With 3 potions, 2 remain in the
  // hand and the bottle goes to the inventory, or is dropped.
  if (stack.empty()) return types.stack(bottle);
  builtin.give_or_drop(user, bottle);
  return stack;
}

}  // namespace loam
