#pragma once

#include <memory>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/tween/tween.h"

namespace engine {

/// Owns every tween and advances them, oldest first, in the frame's `Tweens` phase.
class TweenRunner final : public Module {
 public:
  TweenRunner();

  template <class T, class... Args>
  T& Start(Args&&... args) {
    return static_cast<T&>(*tweens_.emplace_back(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  /// Kills the tweens of `owner`, or with null all, except those inside a sequence that stays.
  void Kill(const Tracked* owner, bool complete);
  bool IsPlayingFor(const Tracked& owner) const;

 private:
  static bool IsOf(const Tween& tween, const Lifetime& owner);
  void Advance();

  std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace engine
