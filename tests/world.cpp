/*
 * Runs the real engine and game inside the test process and records what players would notice.
 * World owns the database, the engine and the game, created in that order; restarts replace the
 * last two and keep the database and the recording. The engine reports to `seen`, where TestPlayer
 * finds its chat lines. TestPlayer sends its actions through a Client, and a refusal becomes a
 * test failure, whereas an engine that has stopped makes step() throw.
 */
#include "tests/world.h"

#include <cstdlib>

#include "builtin/game/dropped_item.h"

namespace loam {
namespace {

constexpr Box floor_box{{-16, 0, -16}, {15, 0, 15}};

// Records a failure without ending the test, so the caller goes on after a refusal.
void expect_done(const Outcome& outcome) {
  if (!outcome) ADD_FAILURE() << "refused: " << outcome.reason();
}

/// In memory where the machine offers it, because world files are synced; on a disk when that is wanted.
std::filesystem::path make_scratch_directory(bool on_disk) {
  namespace fs = std::filesystem;
  const bool in_memory = !on_disk && fs::is_directory("/dev/shm");
  std::string path = (in_memory ? "/dev/shm" : fs::temp_directory_path()) / "loam-XXXXXX";
  if (!mkdtemp(path.data())) throw Error(cat("Cannot create ", path));
  return path;
}

}  // namespace

std::vector<std::string> Recording::sound_names() const {
  std::vector<std::string> names;
  for (const PlayedSound& played : sounds) names.push_back(played.name);
  return names;
}

void Recording::chat(std::string_view to, std::string_view text) {
  chats[std::string(to)].push_back(strip_colors(text));
}

void Recording::form(std::string_view to, std::string_view name, std::string_view layout) {
  forms.push_back({std::string(to), std::string(name), std::string(layout)});
}

void Recording::sound(SoundHandle handle, std::string_view name, const Sound& sound) {
  sounds.push_back({std::string(name), sound, handle});
}

void Recording::stop_sound(SoundHandle handle) {
  // Searches from the newest, so a handle that occurs twice marks its latest sound. The entry
  // stays in the list, and an unknown handle changes nothing.
  const auto played = std::find_if(sounds.rbegin(), sounds.rend(),
                                   [&](const PlayedSound& sound) { return sound.handle == handle; });
  if (played != sounds.rend()) played->stopped = true;
}

void Recording::particles(const Particles& particles) { bursts.push_back(particles); }

Client TestPlayer::client() const { return {world_->engine(), *this}; }

void TestPlayer::hold(std::string_view item_string) const { set_wielded_item(world_->stack(item_string)); }

void TestPlayer::give(std::string_view item_string) const {
  EXPECT_TRUE(inventory().add("main", item_string).empty()) << "no room for " << item_string;
}

void TestPlayer::place(std::string_view item_string, NodePos pos) const {
  hold(item_string);
  // The default face is the top: for (0, 1, 0) the click goes to (0, 0, 0), with (0, 1, 0) as the
  // node in front.
  rightclick(pos.below());
}

void TestPlayer::dig(NodePos pos) const { expect_done(client().dig(pos)); }

void TestPlayer::click(NodePos pos, NodePos face) const {
  expect_done(client().click(PointedThing::at_node(pos, pos + face)));
}
void TestPlayer::click(ObjectRef object) const {
  expect_done(client().click(PointedThing::at_object(object)));
}
void TestPlayer::click() const { expect_done(client().click({})); }

void TestPlayer::rightclick(NodePos pos, NodePos face) const {
  expect_done(client().rightclick(PointedThing::at_node(pos, pos + face)));
}
void TestPlayer::rightclick(ObjectRef object) const {
  expect_done(client().rightclick(PointedThing::at_object(object)));
}
void TestPlayer::rightclick() const { expect_done(client().rightclick({})); }

void TestPlayer::keys(const Controls& keys) const { expect_done(client().hold_keys(keys)); }
void TestPlayer::look(double yaw, double pitch) const {
  expect_done(client().look(yaw * pi / 180, pitch * pi / 180));
}
void TestPlayer::send_fields(const Fields& fields) const { expect_done(client().send_fields(fields)); }
void TestPlayer::close_form() const { expect_done(client().close_form()); }
void TestPlayer::leave() const { expect_done(client().leave()); }

void TestPlayer::move(const SlotAddress& from, const SlotAddress& to, std::optional<int> count) const {
  expect_done(client().move(from, to, count));
}

ItemStack TestPlayer::craft(const std::vector<std::vector<std::string>>& rows) const {
  constexpr int grid_width = 3;
  std::vector<ItemStack> grid(grid_width * grid_width);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t column = 0; column < rows[row].size(); ++column) {
      // Row by row into nine slots: {{a, b}, {c}} fills 0, 1 and 3. At most three rows of three
      // fit.
      grid[row * grid_width + column] = world_->stack(rows[row][column]);
    }
  }
  inventory().set_list("craft", grid);

  // The lookup tells whether and what the grid makes; the move out of the preview slot takes the
  // result. When nothing matches, the items stay in the grid.
  const auto crafted = world_->engine().recipes.craft(grid, grid_width);
  if (!crafted) return {};
  move(own_slot("craftpreview", 0), own_slot("main"));
  return crafted->output;
}

std::optional<HudElement> TestPlayer::hud(std::string_view name) const {
  const std::optional<HudId> bar = world_->engine().hud.hud_id(*this, name);
  for (const auto& [id, element] : hud_elements()) {
    // Without a bar of that name `bar` is empty and equals no id, so the element's own name
    // decides.
    if (id == bar || element.name == name) return element;
  }
  return std::nullopt;
}

std::string TestPlayer::say(std::string_view message) const {
  // The message may make the player leave, and the name with it.
  const std::vector<std::string>& lines = chat();
  // `lines` refers to the live list: with three lines before and five after, the last two are
  // returned.
  const std::size_t before = lines.size();
  expect_done(client().say(message));
  return join(std::span(lines).subspan(before), "\n");
}

const std::vector<std::string>& TestPlayer::chat() const { return world_->seen.chats[name()]; }

// The members are initialised in the order of their declaration, and each needs an earlier one:
// the directory asks the options, the database both. The floor has to wait for start(), which
// registers the nodes it is made of.
World::World(WorldOptions options)
    : options_(std::move(options)),
      directory_(make_scratch_directory(options_.on_disk)),
      database_(options_.on_disk ? Database::open(directory_ / "world.sqlite") : Database::in_memory()) {
  options_.settings.emplace_back("mg_name", options_.generator);
  start();
  if (options_.generator == "void") fill(floor_box, options_.with_modules ? "default:stone" : "test:floor");
}

World::~World() {
  // The game was built on the engine and the engine on the database, so they go in reverse order.
  game_.reset();
  engine_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(directory_, ignored);
}

// The order matters: the game registers its content on an engine that exists but has not started,
// and the test's own module comes last, so it can build on the rest.
void World::start() {
  const EngineOptions engine_options{
      .world_directory = directory_,
      .seed = options_.seed,
      .multiplayer = options_.multiplayer,
      .platform = options_.platform,
      .settings = options_.settings,
  };
  engine_ = std::make_unique<Engine>(engine_options, *database_, seen,
                                     [this](LogLevel level, std::string_view line) {
                                       seen.log.emplace_back(line);
                                       if (level >= LogLevel::warning) seen.warnings.emplace_back(line);
                                     });

  game_ = std::make_unique<Game>(*engine_);
  if (options_.with_modules) {
    game_->load_modules();
  } else {
    builtin().register_node(":test:floor", {.description = "Floor"});
  }
  if (options_.load) builtin().load_module("test", [this] { options_.load(*game_); });
  engine_->start(builtin());
}

// References to the engine, its map or the game taken before the call dangle afterwards. The
// database object stays open throughout, so an in-memory world survives too.
void World::restart(const std::function<void()>& while_down) {
  expect_done(engine_->shutdown());
  game_.reset();
  engine_.reset();
  if (while_down) while_down();
  start();
}

void World::restart_after_kill() {
  game_.reset();
  engine_.reset();
  start();
}

TestPlayer World::join_with_kit(std::string_view name) {
  // Asked before joining, since afterwards the player would no longer count as new. A returning
  // player is not moved.
  const bool is_new = !engine_->objects.has_player_data(name);
  expect_done(engine_->join({.name = std::string(name)}));
  const TestPlayer player(*this, engine_->objects.player(name));
  if (is_new && options_.generator == "void") player.set_pos({0, 0.5, 0});
  return player;
}

TestPlayer World::join(std::string_view name) {
  const bool is_new = !engine_->objects.has_player_data(name);
  const TestPlayer player = join_with_kit(name);
  if (is_new) player.inventory().clear("main");
  return player;
}

void World::step(int steps) {
  for (int done = 0; done < steps; ++done) engine_->step();
  // A failed engine refuses every request.
  const Outcome alive = engine_->run_guarded([] {});
  // Thrown rather than recorded, because no later request could succeed; Round::guarded() turns it
  // into a refusal.
  if (!alive) throw Error(cat("The engine has stopped: ", alive.reason()));
}

void World::wait(double seconds) { step(round_half_up(seconds / engine_->step_length())); }

bool World::wait_until(const std::function<bool()>& condition, double seconds) {
  // The condition is asked before each step and once more at the end, so one that already holds
  // costs no step. It should have no side effects, since it is asked again after it came true.
  for (int left = round_half_up(seconds / engine_->step_length()); left > 0 && !condition(); --left) step();
  return condition();
}

void World::set(NodePos pos, std::string_view name, int param2) {
  map().emerge_now({pos, pos});
  map().set(pos, name, param2);
}

void World::fill(const Box& box, std::string_view name) {
  map().emerge_now(box);
  const Node filler = engine_->types.node(name);
  for (const NodePos pos : box) map().set(pos, filler);
}

Node World::node(NodePos pos) {
  map().emerge_now({pos, pos});
  return map().get(pos);
}

std::string World::node_name(NodePos pos) { return engine_->types.name(node(pos)); }

int World::count(const Box& box, std::string_view name_or_group) {
  map().emerge_now(box);
  return static_cast<int>(map().find_in(box, name_or_group).size());
}

MetaRef World::meta(NodePos pos) {
  map().emerge_now({pos, pos});
  return map().meta(pos);
}

std::vector<ObjectRef> World::entities(std::string_view type_name) const {
  std::vector<ObjectRef> found = engine_->objects.all();
  std::erase_if(found, [type_name](ObjectRef object) { return object.entity_name() != type_name; });
  return found;
}

int World::dropped(std::string_view name) const {
  int total = 0;
  for (const ObjectRef& object : entities(DroppedItem::type_name)) {
    const ItemStack& stack = object.entity<DroppedItem>()->stack();
    // Adds up the items, not the entities: stacks of 5 and 3 count as 8.
    if (stack.name() == name) total += stack.count();
  }
  return total;
}

}  // namespace loam
