#pragma once

#include <functional>
#include <string_view>

#include "engine/core/text.h"

namespace loam {

enum class LogLevel { info, action, warning, error };

std::string_view to_string(LogLevel level);

/// The origin of what was registered while no module was loading.
inline constexpr std::string_view no_module = "??";

/// One line for each event. The arguments are put together by `cat`.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;
  explicit Log(Sink sink) : sink_(std::move(sink)) {}

  void info(const auto&... pieces) const { sink_(LogLevel::info, cat(pieces...)); }
  void action(const auto&... pieces) const { sink_(LogLevel::action, cat(pieces...)); }
  void warning(const auto&... pieces) const { sink_(LogLevel::warning, cat(pieces...)); }
  void error(const auto&... pieces) const { sink_(LogLevel::error, cat(pieces...)); }

  /// The module whose code ran last, named when a callback fails. Whoever calls a module's handler sets it.
  /// Module names live as long as the program.
  std::string_view running_module = no_module;

 private:
  Sink sink_;
};

}  // namespace loam
