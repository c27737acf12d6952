// Everything that players would see and hear leaves the engine through `Presentation`.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/vector.h"

namespace loam {

struct Sound {
  /// Where it is heard from; everywhere when absent.
  std::optional<Vec3> pos;
  double gain = 1;
  double max_hear_distance = 32;
  double pitch = 1;
  bool loop = false;
  /// The one player who hears it; all when empty.
  std::string to_player;
  /// The id of an object that it follows; none when 0.
  int object_id = 0;
};

enum class SoundHandle : int {};

template <typename T>
struct Range {
  T min{}, max = min;
};

/// `amount` particles over `time` seconds, each drawn from the ranges. `.size = {2}` is exactly 2.
struct Particles {
  int amount = 1;
  double time = 0;
  Range<Vec3> pos, velocity, acceleration;
  Range<double> life{1}, size{1};
  bool collides = false;
  bool vertical = false;
  int glow = 0;
  std::string texture;
};

class Presentation {
 public:
  virtual ~Presentation() = default;

  virtual void chat(std::string_view to, std::string_view text) = 0;
  /// An empty layout closes the form.
  virtual void form(std::string_view to, std::string_view name, std::string_view layout) = 0;
  virtual void sound(SoundHandle handle, std::string_view name, const Sound& sound) = 0;
  virtual void stop_sound(SoundHandle handle) = 0;
  virtual void particles(const Particles& particles) = 0;
};

}  // namespace loam
