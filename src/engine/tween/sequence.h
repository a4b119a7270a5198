#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace engine {

/// Tweens and callbacks on one time line; make one with `tween::NewSequence`. A tween that is added
/// belongs to the sequence and runs on its clock, so set its delay and loops first. One whose
/// target is gone is skipped. Times are seconds from the start.
class Sequence final : public Tween {
 public:
  explicit Sequence(const Tracked& owner) : Tween(owner, 0, Ease::Linear) {}

  /// At the end of all that is there.
  Sequence& Append(Tween& tween);
  /// Alongside what was appended last.
  Sequence& Join(Tween& tween) { return Insert(lastAppendedAt_, tween); }
  Sequence& Insert(double at, Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Action callback);
  Sequence& InsertCallback(double at, Action callback);

 private:
  struct Part {
    double at = 0;
    Ref<Tween> tween;
    Action callback;
    bool reached = false;
  };

  void Add(Part part, double seconds);
  void Show(double progress) override;
  void ShowStart() override;
  void KillParts() override;
  void ShowForward();
  void ShowBackward();

  /// In order of time, and of adding within one moment.
  std::vector<Part> parts_;
  double lastAppendedAt_ = 0;
  double shownTime_ = 0;
};

}  // namespace engine
