#pragma once

#include <string_view>

#include "engine/core/presentation.h"

namespace loam {

/// Sounds and particles, as the game asks for them.
class Effects {
 public:
  explicit Effects(Presentation& presentation) : presentation_(presentation) {}

  /// The empty name plays nothing.
  SoundHandle play_sound(std::string_view name, const Sound& sound) {
    const SoundHandle handle{++sounds_played_};
    if (!name.empty()) presentation_.sound(handle, name, sound);
    return handle;
  }
  void stop_sound(SoundHandle handle) { presentation_.stop_sound(handle); }
  void add_particles(const Particles& particles) { presentation_.particles(particles); }

 private:
  Presentation& presentation_;
  int sounds_played_ = 0;
};

}  // namespace loam
