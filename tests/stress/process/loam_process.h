#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>
#include <sys/resource.h>

namespace loam {

/// The real program in a process of its own, spoken to in JSON: on a void map, with ann as the operator.
class LoamProcess {
 public:
  explicit LoamProcess(const std::filesystem::path& world, bool multiplayer = true);
  ~LoamProcess() { kill(); }

  void send(std::string_view line);
  /// Nothing once the program has ended.
  std::optional<nlohmann::json> receive();
  /// The whole answer. Throws `Error` when there is none.
  nlohmann::json ask(std::string_view line);
  /// Gives the last line's result. Throws `Error` when a line fails.
  nlohmann::json run(std::string_view lines);

  /// From now on no file can be written beyond that many bytes, as on a full disk.
  void limit_files(rlim_t bytes = RLIM_INFINITY) const;
  void kill();
  /// Ends the input, and gives the exit status.
  int finish();
  /// What it wrote to standard error, once it has ended.
  const std::string& complaints() const { return complaints_; }

 private:
  using Stream = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

  pid_t id_ = 0;
  Stream console_{nullptr, std::fclose}, errors_{nullptr, std::fclose};
  std::string complaints_;
};

}  // namespace loam
