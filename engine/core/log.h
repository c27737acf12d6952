#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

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

  /// The module whose code runs, named when a callback fails. Only a `ModuleScope` sets it.
  std::string_view running_module() const { return running_module_; }

 private:
  friend class ModuleScope;

  Sink sink_;
  /// Module names live as long as the program.
  std::string_view running_module_ = no_module;
};

/// Whoever calls a module's handler holds one of these around the call, so that a failure is laid to that
/// module. The caller's module comes back when the scope ends, unless a failure is leaving it: then the
/// name stays for the report, which is written further out.
class ModuleScope {
 public:
  ModuleScope(Log& log, std::string_view module)
      : log_(log),
        caller_(std::exchange(log.running_module_, module)),
        failures_(std::uncaught_exceptions()) {}
  ~ModuleScope() {
    if (std::uncaught_exceptions() == failures_) log_.running_module_ = caller_;
  }
  ModuleScope(const ModuleScope&) = delete;
  ModuleScope& operator=(const ModuleScope&) = delete;

 private:
  Log& log_;
  std::string_view caller_;
  int failures_;
};

}  // namespace loam
