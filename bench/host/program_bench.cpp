// The program as a user starts it: how long until it answers.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/memory.h"
#include "bench/target.h"
#include "engine/core/error.h"
#include "engine/core/text.h"

extern char** environ;

namespace loam {
namespace {

using Stopwatch = std::chrono::steady_clock;

std::filesystem::path program_path() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "loam";
}

/// A run of the program with its answers in JSON, one line a command, through pipes.
class Program {
 public:
  explicit Program(const std::filesystem::path& world, std::vector<std::string> options = {}) {
    int to_program[2], from_program[2];
    if (pipe(to_program) != 0 || pipe(from_program) != 0) throw Error("Cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, to_program[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, from_program[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    for (int end : {to_program[1], from_program[0]}) posix_spawn_file_actions_addclose(&actions, end);

    std::vector<std::string> words{program_path().string(), "--json", "--world", world.string()};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(to_program[0]);
    close(from_program[1]);
    if (failed) throw Error(cat("Cannot start ", words[0]));
    input_ = fdopen(to_program[1], "w");
    output_ = fdopen(from_program[0], "r");
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  pid_t process() const { return pid_; }

  ~Program() {
    std::fclose(input_);
    std::fclose(output_);
    int status = 0;
    waitpid(pid_, &status, 0);
  }

  /// Sends one command and waits for its answer.
  std::string answer(const std::string& command) {
    std::fputs((command + "\n").c_str(), input_);
    std::fflush(input_);
    std::string line;
    for (int c; (c = std::fgetc(output_)) != EOF && c != '\n';) line += static_cast<char>(c);
    if (line.find("\"ok\": true") == std::string::npos && line.find("\"ok\":true") == std::string::npos) {
      throw Error(cat("`", command, "` was answered: ", line));
    }
    return line;
  }

 private:
  pid_t pid_ = 0;
  FILE* input_ = nullptr;
  FILE* output_ = nullptr;
};

class Worlds {
 public:
  Worlds() {
    std::string path = std::filesystem::temp_directory_path() / "loam-bench-XXXXXX";
    if (!mkdtemp(path.data())) throw Error(cat("Cannot create ", path));
    folder_ = path;
  }
  ~Worlds() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  std::filesystem::path next() { return folder_ / std::to_string(++count_); }

 private:
  std::filesystem::path folder_;
  int count_ = 0;
};

/// From the start of the program on a world that exists to its answer to the first command.
void first_answer_on_an_existing_world(benchmark::State& state) {
  Worlds worlds;
  const std::filesystem::path world = worlds.next();
  Program(world).answer("join ann");
  for (auto _ : state) {
    const auto start = Stopwatch::now();
    Program program(world);
    program.answer("help quit");
    state.SetIterationTime(std::chrono::duration<double>(Stopwatch::now() - start).count());
  }
}
BENCHMARK(first_answer_on_an_existing_world)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
TARGET(.what = "From the start to the first answer, on a world that exists",
       .figure = {"first_answer_on_an_existing_world"}, .at_most = 50_ms);

/// From the start of the program on a new `v7` world to a player who has joined on its land.
void joined_player_on_a_new_world(benchmark::State& state) {
  Worlds worlds;
  int seed = 0;
  for (auto _ : state) {
    const std::filesystem::path world = worlds.next();
    const auto start = Stopwatch::now();
    Program program(world, {"--seed", std::to_string(++seed)});
    program.answer("join ann");
    state.SetIterationTime(std::chrono::duration<double>(Stopwatch::now() - start).count());
  }
}
BENCHMARK(joined_player_on_a_new_world)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
TARGET(.what = "From the start to a joined player, on a new world",
       .figure = {"joined_player_on_a_new_world"}, .at_most = 250_ms);

/// What loaded land costs: 800 x 800 x 320 nodes of new `v7` land brought in by `count`, a column of 80 x 80
/// at a time, as the growth of the program's peak resident set over the set that it started with, a node.
void land_memory(benchmark::State& state) {
  constexpr int side = 800, column = 80, bottom = -112, top = 207;
  Worlds worlds;
  for (auto _ : state) {
    Program program(worlds.next(), {"--seed", "1"});
    program.answer("help quit");
    const std::string process = std::to_string(program.process());
    const double at_start = resident_bytes(process);
    for (int x = -side / 2; x < side / 2; x += column) {
      for (int z = -side / 2; z < side / 2; z += column) {
        program.answer(
            cat("count ", x, ' ', bottom, ' ', z, ' ', x + column - 1, ' ', top, ' ', z + column - 1));
      }
    }
    const double nodes = double{side} * side * (top - bottom + 1);
    state.counters["bytes"] = (peak_resident_bytes(process) - at_start) / nodes;
  }
}
BENCHMARK(land_memory)->Iterations(1)->Unit(benchmark::kSecond);
TARGET(.what = "Memory of loaded land, a node", .figure = {"land_memory", "bytes"}, .at_most = 1_bytes);

}  // namespace
}  // namespace loam
