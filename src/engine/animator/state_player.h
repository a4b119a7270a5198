#pragma once

#include <optional>
#include <string>

namespace engine {

/// Implemented by a component through which its object's animations must be asked for, because
/// something above the animator chooses the clips and reports their events.
class IStatePlayer {
 public:
  /// Gives the seconds that the state takes, or nothing when it cannot be played. With `hold` the
  /// object stays in the state afterwards.
  virtual std::optional<float> PlayState(const std::string& state, float fadeSeconds,
                                         bool hold) = 0;

 protected:
  ~IStatePlayer() = default;
};

}  // namespace engine
