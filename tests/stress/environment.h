#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/core/text.h"

namespace loam {

/// How the scripts in stress/ turn a test's short form into its long one.
inline std::optional<int> number_from_environment(const char* name) {
  const char* text = std::getenv(name);
  return text ? parse_int(text) : std::nullopt;
}

/// The real program, which is built beside the tests.
inline std::filesystem::path program_path() {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename("loam");
}

}  // namespace loam
