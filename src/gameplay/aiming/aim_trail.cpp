#include "gameplay/aiming/aim_trail.h"

#include <glm/geometric.hpp>

namespace zavudu {
namespace {

/// How far back the trail looks for a rest, in seconds: longer than a finger takes to slide from
/// where it aimed to a button at the screen's side, even slowly on a phone that draws a few frames
/// a second.
constexpr float kLookBack = 10.0f;
/// How long, in seconds, a finger stays within `kRestPixels` to rest: longer than a hand's pause
/// between the steps of a slow slide, and than a slow frame that no step of it reached, so that
/// only a finger that was held still counts.
constexpr float kRestSeconds = 0.5f;
constexpr float kRestPixels = 4.0f;

}  // namespace

void AimTrail::Note(float time, engine::Vec2 position, engine::Vec2 angles) {
  samples_.push_back({time, position, angles});
  // Each rest within the look-back keeps the whole moment before it.
  while (samples_.front().time < time - kLookBack - kRestSeconds) samples_.pop_front();
}

bool AimTrail::RestedAt(size_t index) const {
  const Sample& rest = samples_[index];
  // The finger was near there through the whole moment: at every note inside it and at the last
  // one before it, so that a slow frame, whose notes lie further apart than the moment, is no rest
  // of its own. A trail that starts inside the moment starts with its press, which is a rest.
  for (size_t before = index; before-- > 0;) {
    if (glm::distance(samples_[before].position, rest.position) >= kRestPixels) return false;
    if (samples_[before].time <= rest.time - kRestSeconds) return true;
  }
  return true;
}

std::optional<engine::Vec2> AimTrail::RestedAngles() const {
  if (samples_.empty()) return std::nullopt;
  const float since = samples_.back().time - kLookBack;
  size_t index = samples_.size();
  while (index-- > 0 && samples_[index].time >= since)
    if (RestedAt(index)) return samples_[index].angles;
  return samples_[index + 1].angles;
}

}  // namespace zavudu
