/*
 * Makes a uniquely named directory under the system's temporary one on construction, and removes
 * it with its contents on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/error.h"

namespace loam {

/// An empty directory that goes with all that is in it.
class ScratchDirectory {
 public:
  ScratchDirectory() {
    std::string pattern = std::filesystem::temp_directory_path() / "loam-test-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so it needs a string of its own to change.
    if (!::mkdtemp(pattern.data())) throw Error("cannot make a temporary directory");
    path_ = pattern;
  }
  // A copy would remove the directory while the other still used it.
  ScratchDirectory(const ScratchDirectory&) = delete;
  ~ScratchDirectory() { std::filesystem::remove_all(path_); }

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const char* name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace loam
