#pragma once

#include <string_view>
#include <utility>

#include "engine/core/log.h"

namespace loam {

/// Runs a module's handler under that module's name. If the handler throws, the name stays for the report.
void run_as_module(Log& log, std::string_view module, const auto& call) {
  const std::string_view caller = std::exchange(log.running_module, module);
  call();
  log.running_module = caller;
}

}  // namespace loam
