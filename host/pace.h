#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

namespace loam {

/// Keeps the steps of a live world in time with the real one.
class Pace {
 public:
  explicit Pace(double step_length)
      : step_(std::chrono::duration_cast<RealClock::duration>(std::chrono::duration<double>(step_length))) {}

  std::chrono::milliseconds time_to_next_step() const {
    return std::max(std::chrono::ceil<std::chrono::milliseconds>(next_step_ - RealClock::now()), {});
  }
  bool is_step_due() const { return RealClock::now() >= next_step_; }

  void wait_for_step() {
    std::this_thread::sleep_until(next_step_);
    next_step_ = std::max(next_step_ + step_, RealClock::now() - longest_catch_up);
  }

 private:
  using RealClock = std::chrono::steady_clock;
  /// Time lost beyond this is let go, or the world would race after every long pause.
  static constexpr std::chrono::milliseconds longest_catch_up{500};

  RealClock::duration step_;
  RealClock::time_point next_step_ = RealClock::now();
};

}  // namespace loam
