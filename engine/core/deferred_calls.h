#pragma once

#include <functional>
#include <string_view>

#include "engine/core/log.h"

namespace loam {

/// Functions that run once after a delay: the earliest first, equals in the order in which they were added.
class DeferredCalls {
 public:
  explicit DeferredCalls(Log& log);

  /// A call that is added while others run waits for the next `advance`, even with a delay of 0.
  void add(double delay, std::string_view origin, std::function<void()> call);
  void advance(double dtime);
};

}  // namespace loam
