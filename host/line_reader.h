#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace loam {

inline constexpr std::size_t max_line_length = 65536;

/// Lines from a file, a pipe or a terminal, without ever waiting for long.
class LineReader {
 public:
  explicit LineReader(int descriptor) : descriptor_(descriptor) {}
  /// Throws `Error` when the file cannot be read.
  explicit LineReader(const std::filesystem::path& file);
  LineReader(const LineReader&) = delete;
  ~LineReader();

  /// Nothing when no whole line has come in time. A line that is too long loses a part, but stays too long.
  std::optional<std::string> next(std::chrono::milliseconds patience);
  bool at_end() const { return ended_ && buffer_.empty(); }

 private:
  void read_more(std::chrono::milliseconds patience);

  int descriptor_;
  bool owns_descriptor_ = false;
  std::string buffer_;
  bool ended_ = false;
};

}  // namespace loam
