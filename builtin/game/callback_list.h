#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"

namespace loam {

template <typename Signature>
class CallbackList;

/// The callbacks for one event, each with the module that registered it.
template <typename Result, typename... Args>
class CallbackList<Result(Args...)> {
 public:
  using Callback = std::function<Result(Args...)>;

  explicit CallbackList(Log& log) : log_(log) {}

  void append(Callback callback, std::string_view origin) {
    entries_.push_back({std::move(callback), origin});
  }
  void prepend(Callback callback, std::string_view origin) {
    entries_.push_front({std::move(callback), origin});
  }

  std::size_t size() const { return entries_.size(); }
  /// Who registered each callback, in the order they run.
  std::vector<std::string_view> origins() const {
    std::vector<std::string_view> origins;
    for (const Entry& entry : entries_) origins.push_back(entry.origin);
    return origins;
  }

  Result call(std::size_t index, Args... args) const {
    const ModuleScope running(log_, entries_[index].origin);
    return entries_[index].callback(args...);
  }
  /// Runs them all and ignores their results. One that is added meanwhile waits for the next run.
  void run(Args... args) const {
    for (std::size_t index = 0, count = size(); index < count; ++index) call(index, args...);
  }

 private:
  struct Entry {
    Callback callback;
    std::string_view origin;
  };

  Log& log_;
  std::deque<Entry> entries_;
};

/// How the results of a list's callbacks become one.
enum class RunMode {
  first,
  last,
  /// The last false result, or else the first result.
  all,
  /// Stops at the first false result; or else the last result.
  until_false,
  /// The first true result, or else the first result.
  any,
  /// Stops at the first true result; or else a false one.
  until_true,
};

/// For results that are flags or optionals. With no callbacks `all` and `until_false` are true, the rest
/// false.
template <typename Result, typename... Args>
Result run_callbacks(const CallbackList<Result(Args...)>& list, RunMode mode,
                     std::type_identity_t<Args>... args) {
  Result combined{};
  if constexpr (std::is_same_v<Result, bool>) combined = mode == RunMode::all || mode == RunMode::until_false;

  for (std::size_t index = 0, count = list.size(); index < count; ++index) {
    Result result = list.call(index, args...);
    const bool is_true = static_cast<bool>(result);
    if ((mode == RunMode::until_false && !is_true) || (mode == RunMode::until_true && is_true)) return result;

    const bool replaces = index == 0 || mode == RunMode::last || mode == RunMode::until_false ||
                          (mode == RunMode::all && !is_true) ||
                          (mode == RunMode::any && is_true && !combined);
    if (replaces) combined = std::move(result);
  }
  return combined;
}

}  // namespace loam
