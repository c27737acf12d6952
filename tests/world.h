// The one fixture: the real game on the real engine, with an in-memory database and simulated time.
// By default the map is void, with a floor of stone at y = 0 from -16 to 15, and it is 08:00.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "builtin/game/services.h"
#include "engine/server/client.h"
#include "games/default/game.h"

namespace loam {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;
using testing::UnorderedElementsAre;

struct WorldOptions {
  bool multiplayer = false;
  std::vector<std::pair<std::string, std::string>> settings;
  std::string platform = "Linux";
  /// Only a void map gets the floor.
  std::string generator = "void";
  std::uint64_t seed = 1;
  /// Without the game's modules there is only the built-in layer, and the floor is of "test:floor".
  bool with_modules = true;
  /// Registers the test's own content, as the module "test", after everything else and at every restart.
  std::function<void(Game&)> load;
  /// The database is a file in the temporary folder, synced as the program's is, rather than in memory.
  bool on_disk = false;
};

/// What the players would have seen and heard, and what was logged, oldest first.
struct Recording : Presentation {
  struct ShownForm {
    std::string to, name, layout;
  };
  struct PlayedSound {
    std::string name;
    Sound sound;
    SoundHandle handle;
    bool stopped = false;
  };

  std::vector<std::string> sound_names() const;

  ByName<std::vector<std::string>> chats;
  std::vector<ShownForm> forms;
  std::vector<PlayedSound> sounds;
  std::vector<Particles> bursts;
  /// Every level.
  std::vector<std::string> log;
  /// Warnings and errors.
  std::vector<std::string> warnings;

 private:
  void chat(std::string_view to, std::string_view text) override;
  void form(std::string_view to, std::string_view name, std::string_view layout) override;
  void sound(SoundHandle handle, std::string_view name, const Sound& sound) override;
  void stop_sound(SoundHandle handle) override;
  void particles(const Particles& particles) override;
};

class World;

/// A player who acts as the console's player does. A request that the engine refuses fails the test;
/// go through `client()` to see a refusal.
class TestPlayer : public Player {
 public:
  TestPlayer(World& world, Player player) : Player(player), world_(&world) {}

  Client client() const;

  /// Puts the stack into the hand, in place of what was there.
  void hold(std::string_view item_string) const;
  void give(std::string_view item_string) const;
  /// How many the list "main" holds.
  int count(std::string_view name) const { return inventory().count("main", name); }

  /// Holds the item and right-clicks the top of the node below `pos`.
  void place(std::string_view item_string, NodePos pos) const;
  void dig(NodePos pos) const;
  /// `face` points out of the node.
  void click(NodePos pos, NodePos face = {0, 1, 0}) const;
  void click(ObjectRef object) const;
  void click() const;
  void rightclick(NodePos pos, NodePos face = {0, 1, 0}) const;
  void rightclick(ObjectRef object) const;
  void rightclick() const;
  void keys(const Controls& keys) const;
  /// Degrees, as at the console.
  void look(double yaw, double pitch) const;
  void move(const SlotAddress& from, const SlotAddress& to, std::optional<int> count = {}) const;
  /// Lays the rows into the crafting grid and takes the result once. Empty when they make nothing.
  ItemStack craft(const std::vector<std::vector<std::string>>& rows) const;
  void send_fields(const Fields& fields) const;
  void close_form() const;
  void leave() const;

  /// A bar or another HUD element, by its name.
  std::optional<HudElement> hud(std::string_view name) const;

  /// Gives the lines that came back, joined by line breaks.
  std::string say(std::string_view message) const;
  /// Every chat line that the player got, without colours.
  const std::vector<std::string>& chat() const;

 private:
  World* world_;
};

inline SlotAddress own_slot(std::string list, std::optional<int> slot = {}) {
  return {SlotAddress::Own{}, std::move(list), slot};
}

class World {
 public:
  explicit World(WorldOptions options = {});
  ~World();

  Engine& engine() const { return *engine_; }
  Builtin& builtin() const { return game_->builtin; }
  Map& map() const { return engine_->map; }
  template <typename Module>
  Module& module() const {
    return game_->module<Module>();
  }
  const std::filesystem::path& directory() const { return directory_; }

  /// On a void map a new player stands on the middle of the floor, at (0, 0.5, 0), with nothing in "main".
  TestPlayer join(std::string_view name);
  /// The same, but the player keeps what the game hands to newcomers.
  TestPlayer join_with_kit(std::string_view name);

  /// A handler that throws fails the test.
  void step(int steps = 1);
  void wait(double seconds);
  /// Steps until the condition holds, and gives whether it did in time.
  bool wait_until(const std::function<bool()>& condition, double seconds);
  /// Shuts down and starts again; `while_down` may tamper with the world's files. Nobody is joined
  /// afterwards.
  void restart(const std::function<void()>& while_down = {});
  /// Starts again from the latest save, as after a kill: nothing is shut down or saved.
  void restart_after_kill();

  /// These load or generate what they touch.
  void set(NodePos pos, std::string_view name, int param2 = 0);
  void fill(const Box& box, std::string_view name);
  Node node(NodePos pos);
  std::string node_name(NodePos pos);
  int count(const Box& box, std::string_view name_or_group);
  MetaRef meta(NodePos pos);
  Inventory inventory(NodePos pos) { return meta(pos).inventory(); }

  ItemStack stack(std::string_view item_string) const { return engine_->types.stack(item_string); }
  std::vector<ObjectRef> entities(std::string_view type_name) const;
  /// How many items of that name lie around.
  int dropped(std::string_view name) const;

  Recording seen;

 private:
  void start();

  WorldOptions options_;
  std::filesystem::path directory_;
  std::unique_ptr<Database> database_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Game> game_;
};

// How failed expectations show the engine's values.
inline std::ostream& operator<<(std::ostream& out, NodePos pos) { return out << to_string(pos); }
inline std::ostream& operator<<(std::ostream& out, Vec3 point) { return out << to_string(point); }
inline std::ostream& operator<<(std::ostream& out, const ItemStack& stack) {
  return out << stack.to_string();
}

}  // namespace loam
