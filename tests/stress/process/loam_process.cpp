/*
 * Runs the program as a child process and trades command lines for lines of JSON. One socket pair
 * carries its input and output, another its standard error. `ask` joins `send` and `receive`, and
 * `run` asks line by line. `finish` ends the input, collects the complaints and reaps the child;
 * `kill` does so by way of `finish`, so the complaints are complete only after one of them.
 */
#include "tests/stress/process/loam_process.h"

#include <csignal>
#include <utility>
#include <vector>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/error.h"
#include "engine/core/text.h"
#include "tests/stress/environment.h"

namespace loam {
namespace {

// In seconds. A read that waits longer fails, which `whole_line` treats like the end of the
// stream.
constexpr timeval time_until_hang{.tv_sec = 120};

std::vector<std::string> command_line(const std::filesystem::path& world, bool multiplayer) {
  std::vector<std::string> words{program_path(), "--world", world, "--json"};
  if (multiplayer) words.push_back("--multiplayer");
  for (const char* setting : {"mg_name=void", "name=ann", "active_block_range=1", "static_spawnpoint=0,0.5,0",
                              "enable_damage=false", "item_entity_ttl=0"}) {
    words.insert(words.end(), {"--set", setting});
  }
  return words;
}

/// Sockets, since a write to a pipe whose reader has gone would end the tests.
std::array<int, 2> connected_pair() {
  std::array<int, 2> ends;
  // Close-on-exec keeps the original descriptors out of the child; the copies made by dup2 lack
  // the flag and stay open there.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
    throw Error("cannot make a socket");
  setsockopt(ends[0], SOL_SOCKET, SO_RCVTIMEO, &time_until_hang, sizeof time_until_hang);
  return ends;
}

// An unfinished last line is dropped: "ab" without a newline gives nothing.
std::optional<std::string> whole_line(std::FILE* stream) {
  std::string line;
  for (int c; (c = std::getc(stream)) != EOF; line += static_cast<char>(c)) {
    if (c == '\n') return line;
  }
  return std::nullopt;
}

}  // namespace

LoamProcess::LoamProcess(const std::filesystem::path& world, bool multiplayer) {
  const auto console = connected_pair(), errors = connected_pair();
  console_.reset(fdopen(console[0], "r"));
  errors_.reset(fdopen(errors[0], "r"));

  std::vector<std::string> words = command_line(world, multiplayer);
  std::vector<char*> arguments;
  // These pointers reach into `words`, which must stay unchanged until the spawn.
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_adddup2(&streams, console[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&streams, console[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&streams, errors[1], STDERR_FILENO);
  const int error = posix_spawn(&id_, arguments[0], &streams, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  // While the parent held these ends open, reading would never meet the end of the stream after
  // the child exits.
  close(console[1]);
  close(errors[1]);
  if (error != 0) throw Error(cat("cannot start ", words[0]));
}

// A failed write is not reported here; it shows as a missing answer in `receive`.
void LoamProcess::send(std::string_view line) {
  const std::string text = cat(line, '\n');
  ::send(fileno(console_.get()), text.data(), text.size(), MSG_NOSIGNAL);
}

std::optional<nlohmann::json> LoamProcess::receive() {
  const std::optional<std::string> line = whole_line(console_.get());
  if (!line) return std::nullopt;
  return std::make_optional(nlohmann::json::parse(*line));
}

nlohmann::json LoamProcess::ask(std::string_view line) {
  send(line);
  if (auto answer = receive()) return std::move(*answer);
  // Comes before the throw because it fills `complaints_` for the message.
  kill();
  throw Error(cat("no answer to ", line, ": ", complaints_));
}

nlohmann::json LoamProcess::run(std::string_view lines) {
  nlohmann::json answer;
  for (const std::string_view line : split(lines, '\n')) {
    answer = ask(line);
    if (answer["ok"] != true) throw Error(cat(line, " failed: ", answer["error"].dump()));
  }
  return answer["result"];
}

void LoamProcess::limit_files(rlim_t bytes) const {
  rlimit limit;
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit changes, and it stays within the hard one, so a later call can raise it
  // again.
  limit.rlim_cur = std::min(bytes, limit.rlim_max);
  if (prlimit(id_, RLIMIT_FSIZE, &limit, nullptr) != 0) throw Error("cannot limit the size of files");
}

void LoamProcess::kill() {
  // Process 0 would mean the tests' own process group. This also lets the destructor run after
  // `finish`.
  if (id_ == 0) return;
  ::kill(id_, SIGKILL);
  finish();
}

int LoamProcess::finish() {
  // The child sees the end of its input, and its standard error is then read to the end before
  // waiting, as a child blocked on a full socket would never exit.
  shutdown(fileno(console_.get()), SHUT_WR);
  while (const auto line = whole_line(errors_.get())) complaints_ += *line + '\n';
  int status = 0;
  waitpid(std::exchange(id_, 0), &status, 0);
  // An exit status lies between 0 and 255, so -1 clearly marks an end by signal.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace loam
