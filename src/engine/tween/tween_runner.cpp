/*
 * Steps each tween that is not nested once per frame and frees the dead ones afterwards. Callbacks
 * may start or kill tweens during a pass, so the loops go by index up to the count taken at the
 * start. A killed tween is only marked, and its memory stays until the end of `Advance`, so one
 * can be killed from its own callback.
 */
#include "engine/tween/tween_runner.h"

#include <algorithm>

#include "engine/loop/time.h"

namespace engine {

TweenRunner::TweenRunner() {
  Engine::Current().Phase(FramePhase::Tweens).Add(this, &TweenRunner::Advance);
}

bool TweenRunner::IsOf(const Tween& tween, const Lifetime& owner) {
  return tween.owner_ == owner || tween.target_ == owner;
}

void TweenRunner::Kill(const Tracked* owner, bool complete) {
  const Lifetime lifetime = detail::LifetimeOf(owner);
  for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
    Tween& tween = *tweens_[i];
    // Nested tweens are reached through their sequence's `KillParts`.
    if (!tween.nested_ && (!owner || IsOf(tween, lifetime))) tween.Kill(complete);
  }
}

bool TweenRunner::IsPlayingFor(const Tracked& owner) const {
  const Lifetime lifetime(owner);
  return std::ranges::any_of(tweens_, [&](const auto& tween) {
    return !tween->nested_ && tween->IsPlaying() && IsOf(*tween, lifetime);
  });
}

void TweenRunner::Advance() {
  // One that a callback starts waits for the next frame.
  for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
    Tween& tween = *tweens_[i];
    if (tween.nested_) continue;
    if (!tween.HasOwners()) tween.Kill();
    const float seconds = tween.unscaled_ ? time::UnscaledDelta() : time::Delta();
    // A time scale of 0 leaves scaled tweens where they are.
    if (!tween.IsPlaying() || seconds <= 0) continue;
    try {
      tween.Seek(tween.time_ + seconds);
    } catch (const std::exception& error) {
      console::WriteException(error);
      // Without this a getter or setter that throws would do so again every frame.
      tween.Kill();
    }
  }
  std::erase_if(tweens_, [](const auto& tween) { return tween->IsGone(); });
}

}  // namespace engine
