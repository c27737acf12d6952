#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/server/engine.h"
#include "host/program.h"

namespace loam {

using Json = nlohmann::ordered_json;

/// What a command found, for a script.
struct Answer {
  Json result;
  /// Puts the result into words for a person; none for a command that has nothing to tell.
  std::string (*describe)(const Json& result) = nullptr;
};

/// Shows answers and what happens in the world, to a person or to a script.
class Output : public Presentation {
 public:
  virtual void answer(Engine& engine, const Answer& answer) = 0;
  virtual void fail(Engine& engine, std::string_view error) = 0;

  // Each kind of output has a use for only some of the rest.
  virtual void logged(LogLevel /*level*/, std::string_view /*text*/) {}
  /// Between answers, while no handler is running.
  virtual void show_events(Engine& /*engine*/) {}
  /// Whether a result may hold the marks of `colorize`.
  virtual bool takes_colors() const { return false; }
  virtual void greet() {}
  /// The line that the prompt asked for has been entered.
  virtual void line_entered() {}
  virtual void prompt(Engine& /*engine*/, Player /*player*/) {}
  void sound(SoundHandle, std::string_view, const Sound&) override {}
  void stop_sound(SoundHandle) override {}
  void particles(const Particles&) override {}
};

std::unique_ptr<Output> make_text_output(const Surroundings& surroundings);
std::unique_ptr<Output> make_json_output(const Surroundings& surroundings);

}  // namespace loam
