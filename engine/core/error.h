#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace loam {

/// A failure that stops what is going on: a bad registration, a world that cannot be opened or saved.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The answer to a request that may be refused in the ordinary course of things.
class Outcome {
 public:
  static Outcome done() { return {}; }
  /// The reason is for a person, and says what to do about it.
  static Outcome refused(std::string reason) {
    Outcome outcome;
    outcome.refused_ = true;
    outcome.reason_ = std::move(reason);
    return outcome;
  }

  explicit operator bool() const { return !refused_; }
  const std::string& reason() const { return reason_; }

 private:
  bool refused_ = false;
  std::string reason_;
};

}  // namespace loam
