#pragma once

#include <deque>
#include <optional>

#include "engine/math/vector.h"

namespace zavudu {

/// The last ten seconds or so of a pressed finger's path, with the view's target angles along it,
/// from which the aim that the finger last rested on is found again. Times are seconds; positions
/// pixels; angles degrees.
class AimTrail {
 public:
  /// Forgets the path, for a new press.
  void Clear() { samples_.clear(); }
  /// Notes the finger at `position` with the view's `angles` at `time`, which never goes back, and
  /// forgets what is too old to be looked back on.
  void Note(float time, engine::Vec2 position, engine::Vec2 angles);
  /// The angles of the last moment, within ten seconds of the newest note, at which the finger had
  /// stayed within a few pixels for half a second, or since its press; without one, the oldest
  /// angles of those seconds; nothing before the first note.
  std::optional<engine::Vec2> RestedAngles() const;

 private:
  struct Sample {
    float time;
    engine::Vec2 position;
    engine::Vec2 angles;
  };

  /// The finger had stayed near where it was at `samples_[index]` for a moment before it.
  bool RestedAt(size_t index) const;

  std::deque<Sample> samples_;
};

}  // namespace zavudu
