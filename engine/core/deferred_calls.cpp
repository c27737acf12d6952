/*
 * Holds the pending calls in a heap whose front is the earliest. `add` turns a delay into an
 * absolute time on the object's own clock, and `advance` moves that clock, takes out what has come
 * due and runs it under its origin's name.
 */
#include "engine/core/deferred_calls.h"

#include <algorithm>
#include <tuple>

#include "engine/core/clock.h"

namespace loam {
namespace {

// In microseconds this is 1e17, which still fits into `std::int64_t`.
constexpr double longest_delay = 1e11;

std::int64_t microseconds(double seconds) { return std::llround(seconds * 1e6); }

}  // namespace

DeferredCalls::DeferredCalls(Log& log) : log_(log) {}

bool DeferredCalls::is_later(const Call& a, const Call& b) {
  return std::tie(a.due, a.order) > std::tie(b.due, b.order);
}

void DeferredCalls::add(double delay, std::string_view origin, std::function<void()> call) {
  // A negative or NaN delay fails the comparison and becomes 0.
  delay = delay > 0 ? std::min(delay, longest_delay) : 0;
  heap_.push_back({microseconds(now_ + delay), added_++, origin, std::move(call)});
  std::push_heap(heap_.begin(), heap_.end(), is_later);
}

void DeferredCalls::advance(double dtime) {
  now_ += dtime;
  const std::int64_t limit = microseconds(now_ + time_tolerance);
  // Taken out before the first one runs, because a running call may push onto `heap_`.
  std::vector<Call> due;
  while (!heap_.empty() && heap_.front().due <= limit) {
    std::pop_heap(heap_.begin(), heap_.end(), is_later);
    due.push_back(std::move(heap_.back()));
    heap_.pop_back();
  }
  for (const Call& call : due) {
    const ModuleScope running(log_, call.origin);
    call.run();
  }
}

}  // namespace loam
