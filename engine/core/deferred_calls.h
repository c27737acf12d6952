#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace loam {

/// Functions that run once after a delay: the earliest first, equals in the order in which they were added.
class DeferredCalls {
 public:
  explicit DeferredCalls(Log& log);

  /// A call that is added while others run waits for the next `advance`, even with a delay of 0.
  void add(double delay, std::string_view origin, std::function<void()> call);
  void advance(double dtime);

 private:
  struct Call {
    /// In whole microseconds, so that delays which add up to the same moment are equals.
    std::int64_t due;
    std::uint64_t order;
    std::string_view origin;
    std::function<void()> run;
  };
  static bool is_later(const Call& a, const Call& b);

  Log& log_;
  std::vector<Call> heap_;
  double now_ = 0;
  std::uint64_t added_ = 0;
};

}  // namespace loam
