#pragma once

#include <cstdint>

#include "engine/base/delegate.h"
#include "engine/math/curve.h"
#include "engine/tween/ease.h"

namespace engine {

/// `Yoyo` runs every second loop backwards.
enum class LoopType { Restart, Yoyo };

/// An animation over time, made by the functions of tweens.h and owned by the engine. It plays from
/// the moment it is made, and is killed when it completes or its owner is gone. Keep it as a `Ref`,
/// which is false once it is killed. Callbacks may do anything, to this tween too; an exception
/// from one is logged.
class Tween : public Tracked {
 public:
  static constexpr int kForever = -1;

  /// The default is `OutQuad`, and for a sequence `Linear`.
  Tween& SetEase(Ease ease);
  /// The curve is stretched so that its last key falls on the end. An empty one changes nothing.
  Tween& SetEase(Curve curve);
  /// Seconds before the first loop.
  Tween& SetDelay(float seconds);
  /// How many times it runs in all, or `kForever`.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  /// Runs in real seconds, whatever the time scale.
  Tween& SetUnscaled(bool unscaled = true);
  /// With false it stays when it completes, ready to be restarted.
  Tween& SetAutoKill(bool autoKill);
  /// A second owner: it ends with that one too, and `tween::KillAllOf` finds it by either.
  Tween& SetTarget(const Tracked& target);

  // Each of these replaces the earlier callback.
  Tween& OnStart(Action callback);
  Tween& OnUpdate(Action callback);
  /// After each loop, the last included.
  Tween& OnLoop(Action callback);
  Tween& OnComplete(Action callback);
  Tween& OnKill(Action callback);

  /// Goes on from where it is.
  Tween& Play();
  Tween& Pause();
  /// Puts the start values back and pauses.
  void Rewind();
  /// Puts the start values back and plays, delay included.
  void Restart();
  /// Jumps to the end, running the callbacks on the way. Does nothing to one that loops for ever.
  void Complete();
  /// Leaves the values as they are, or with `complete` as at the end.
  void Kill(bool complete = false);

  bool IsPlaying() const { return playing_ && !complete_ && !IsGone(); }
  bool IsComplete() const { return complete_; }
  /// Seconds of one loop.
  float Duration() const { return static_cast<float>(duration_); }
  /// Seconds played, over all loops and without the delay.
  float Elapsed() const;

 protected:
  /// Sums of frame lengths miss a moment by rounding; this near counts as there.
  static constexpr double kTimeTolerance = 1e-5;

  Tween(const Tracked& owner, float duration, Ease ease);

  /// Once, when the delay is first over: the time to read start values.
  virtual void Begin() {}
  /// Shows the state at an eased `progress` through one loop.
  virtual void Show(double progress) = 0;
  virtual void ShowStart() { Show(0); }
  virtual void KillParts() {}

 private:
  friend class Sequence;
  friend class TweenRunner;

  bool HasOwners() const { return owner_.IsAlive() && target_.IsAlive(); }
  int64_t LoopCount() const { return loops_ < 0 ? INT32_MAX : loops_; }
  double TotalSeconds() const { return delay_ + duration_ * static_cast<double>(LoopCount()); }
  /// Callbacks run only on the way forward.
  void Seek(double time);
  void ShowInLoop(double progress);
  /// These answer false when a callback has killed the tween or moved it elsewhere.
  bool PassLoops(int64_t loop);
  bool Notify(const Action& callback);
  void ResetToStart();

  Lifetime owner_;
  Lifetime target_;
  Action onStart_;
  Action onUpdate_;
  Action onLoop_;
  Action onComplete_;
  Action onKill_;
  Curve curve_;
  Ease ease_;
  LoopType loopType_ = LoopType::Restart;
  double duration_;
  double delay_ = 0;
  /// From the start of the delay.
  double time_ = 0;
  int64_t loop_ = 0;
  int loops_ = 1;
  /// Counts the seeks and rewinds, so that an outer one notices a callback's.
  uint32_t moves_ = 0;
  bool unscaled_ = false;
  bool autoKill_ = true;
  bool playing_ = true;
  bool begun_ = false;
  bool started_ = false;
  bool complete_ = false;
  bool nested_ = false;
};

}  // namespace engine
