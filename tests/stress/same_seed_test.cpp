// Same seed, same script, same output and same saved world, in two processes of the real program.
// `stress/same-seed` runs the long form.
#include <cstdlib>

#include "tests/scratch_directory.h"
#include "tests/stress/dice.h"
#include "tests/stress/environment.h"

namespace loam {
namespace {

constexpr int short_form_turns = 150;

/// A platform with creatures, water, and a wire that drives a piston, a lamp and TNT.
constexpr std::string_view opening = R"(
wait 4
fill ~-8 ~0 ~-8 ~8 ~4 ~8 air
fill ~-8 ~-1 ~-8 ~8 ~-1 ~8 default:dirt_with_grass
set ~-1 ~0 ~3 lumicors_pistons:piston_sticky_off 2
set ~1 ~0 ~3 lumicors_lightstone:lightstone_off
set ~2 ~0 ~2 tnt:tnt
/clearinv
/giveme lumicors:wire_00000000_off 3
rightclick ~-1 ~-1 ~2
rightclick ~0 ~-1 ~2
rightclick ~1 ~-1 ~2
/giveme lumicors_materials:bluestoneblock
rightclick ~-2 ~-1 ~2
set ~-3 ~0 ~0 lumicors_solarpanel:solar_panel_off
set ~-4 ~0 ~0 lumicors_noteblock:noteblock
set ~-6 ~2 ~-6 default:water_source
/spawnentity mobs_animal:cow
/spawnentity mobs_animal:wolf
/spawnentity mobs_monster:zombie
/spawnentity mobs_monster:skeleton
wait 2
count ~-8 ~0 ~-8 ~8 ~0 ~8
objects
/time 22:00
)";

std::string joining_lines() {
  std::string lines;
  for (const std::string_view name : cast_names) lines += cat("join ", name, '\n');
  return lines + cat("as ", cast_names[0], "\n/grant bob all\n/grant cy all\n/grant dee all\n");
}

/// One player uses some item, walks on, and now and then has a look at the world.
std::string random_turn(Dice& dice) {
  const NodePos offset = dice.offset(2);
  const std::string target = cat('~', offset.x, " ~-1 ~", offset.z);
  std::string lines = cat("as ", dice.player_name(), "\nrespawn\n/clearinv\n");
  lines += cat("/giveme ", dice.item_type().name, '\n');
  lines += dice.pick(std::array{"rightclick " + target, "rightclick " + target, "click " + target,
                                "dig " + target, std::string("drop"), "/spawnentity " + dice.entity_name()});
  lines += cat("\nlook ", dice.range(0, 359), " 20\nkeys ", dice.one_in(3) ? "up jump" : "", '\n');
  lines += cat("step ", dice.range(1, 6), '\n');
  return dice.one_in(10) ? lines + "player\nobjects\nmap 6\n" : lines;
}

/// The log file alone tells the real time, at the start of each line.
std::string without_time_stamps(std::string_view log) {
  std::string rest;
  for (const std::string_view line : split(log, '\n')) rest += line.substr(line.find(' ') + 1);
  return rest;
}

/// The files of a directory by name, and in place of a database its rows.
ByName<std::string> contents_of(const std::filesystem::path& directory) {
  ByName<std::string> contents;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
    const std::string name = entry.path().lexically_relative(directory);
    if (entry.is_regular_file() && !contains(name, ".sqlite")) contents[name] = read_file(entry).value();
  }
  contents["world/loam.log"] = without_time_stamps(contents["world/loam.log"]);
  const auto database = Database::open(directory / "world/world.sqlite");
  for (const BlockTable table : {BlockTable::nodes, BlockTable::objects}) {
    for (const BlockPos block : database->blocks(table)) {
      contents[cat("block table ", static_cast<int>(table), " at ", block.origin())] =
          *database->read(table, block);
    }
  }
  for (const NameTable table :
       {NameTable::world, NameTable::players, NameTable::modules, NameTable::rollback}) {
    for (const std::string& name : database->names(table)) {
      contents[cat("name table ", static_cast<int>(table), " at ", name)] = *database->read(table, name);
    }
  }
  return contents;
}

/// Plays the scripts one after the other on a new world, and gives all that is left behind.
ByName<std::string> play_in_processes(std::span<const std::string> scripts, int seed,
                                      std::string_view variables) {
  const ScratchDirectory directory;
  for (const std::string& script : scripts) {
    write_file(directory / "script", script);
    const std::string command = cat(
        "cd '", directory.path().string(), "' && ", variables, " '", program_path().string(), "' --seed ",
        seed, " --multiplayer --set name=", cast_names[0],
        " --set active_block_range=1 --set enable_rollback_recording=true --json script >>output 2>>errors");
    const int status = std::system(command.c_str());
    // Some of the random commands are refused.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << status;
    EXPECT_EQ(read_file(directory / "errors"), "");
  }
  return contents_of(directory.path());
}

TEST(SameSeed, GivesTheSameOutputAndTheSameSavedWorld) {
  const int seed = number_from_environment("LOAM_SEED").value_or(1);
  const int turns = number_from_environment("LOAM_TURNS").value_or(short_form_turns);
  SCOPED_TRACE(cat("To repeat: stress/same-seed ", turns, ' ', seed));
  const World registered;
  Dice dice(seed, registered);
  std::string scripts[] = {cat(joining_lines(), opening), joining_lines()};
  for (int turn = 0; turn < turns; ++turn) scripts[2 * turn / turns] += random_turn(dice);

  // The two get different addresses, different contents of fresh memory and different time zones.
  auto first = play_in_processes(scripts, seed, "MALLOC_PERTURB_=85 TZ=UTC");
  auto second = play_in_processes(scripts, seed, "MALLOC_PERTURB_=170 MALLOC_MMAP_THRESHOLD_=4096 TZ=UTC-9");

  for (const char* sign_of_life :
       {"lightstone_on\":1", "piston_sticky_on\":1", "tnt_explode", "mobs_monster:zombie"}) {
    EXPECT_TRUE(contains(first["output"], sign_of_life)) << sign_of_life;
  }
  EXPECT_GT(first.size(), 100);
  EXPECT_EQ(first.size(), second.size());
  std::vector<std::string> differing;
  for (const auto& [name, content] : first) {
    if (second[name] != content) differing.push_back(name);
  }
  EXPECT_THAT(differing, IsEmpty());
}

}  // namespace
}  // namespace loam
